// The editor contract: bytes and lines in and out, caret and selection in bytes, colouring.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "app/lexer.h"
#include "app/page_break.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

class EditorTest : public ::testing::Test {
 protected:
  struct AppDa {
    AppDa() { App(); }
  } app_;
  Editor ed_{QStringLiteral("ZielMemo"), highlight::SynAnySyn1()};
};

TEST_F(EditorTest, TextZuZeilen) {
  const struct {
    std::string text;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\n\n", {"a", ""}},
      {"\n", {""}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      // Bytes that are not UTF-8 pass through unchanged.
      {"K\xFC"
       "che\n\xC3\xBC\xFF\n",
       {"K\xFC"
        "che",
        "\xC3\xBC\xFF"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    ed_.SetzeText(f.text);
    EXPECT_EQ(ed_.Text(), f.text);
    EXPECT_EQ(ed_.Zeilen().Zeilen(), f.zeilen);
    EXPECT_EQ(ed_.Zeilen().Count(), static_cast<std::int32_t>(f.zeilen.size()));
    // Lines set and read back stay the same lines, except that one empty line reads as none.
    ed_.SetzeZeilen(ZeilenListe(f.zeilen));
    const bool eineLeereZeile = f.zeilen.size() == 1 && f.zeilen[0].empty();
    EXPECT_EQ(ed_.Zeilen().Zeilen(), eineLeereZeile ? std::vector<std::string>{} : f.zeilen);
  }
  ed_.Leeren();
  EXPECT_EQ(ed_.Zeilen().Count(), 0);
}

// A loader that takes what it is given but refuses one piece, as a memory full for a moment does.
class ProbeLader final : public KomponentenLader {
 public:
  explicit ProbeLader(int abgelehnt) : abgelehnt_(abgelehnt) {}
  int Release() override { return ++freigaben; }
  int AddData(const char* daten, std::ptrdiff_t laenge) override {
    if (stuecke_++ == abgelehnt_) return QsciScintillaBase::SC_STATUS_BADALLOC;
    text.append(daten, static_cast<std::size_t>(laenge));
    return QsciScintillaBase::SC_STATUS_OK;
  }
  void* ConvertToDocument() override { return this; }
  std::string text;
  int freigaben = 0;

 private:
  int abgelehnt_;
  int stuecke_ = 0;
};

TEST(ZeilenEinfuellen, JedesStueckOderEinFehler) {
  std::vector<std::string> zeilen(30000, std::string(40, 'z'));
  zeilen[123] = std::string(1 << 21, 'g');  // longer than a piece
  const ZeilenListe liste(zeilen);
  ProbeLader alles(-1);
  int turns = 0;
  {
    DokumentLader lader(&alles);
    ZeilenEinfuellen(lader, liste, [&] { ++turns; });
    EXPECT_EQ(std::move(lader).Dokument(), &alles);
  }
  EXPECT_EQ(alles.text, liste.Text());
  EXPECT_GT(turns, 0);
  // The document taken is the caller's: the loader is not given back as well.
  EXPECT_EQ(alles.freigaben, 0);
  // Whichever piece is refused, the fill fails rather than leaving a gap in the text, and the
  // loader is given back once.
  for (int stueck : {0, 1, 2, 3}) {
    ProbeLader voll(stueck);
    {
      DokumentLader lader(&voll);
      EXPECT_THROW(ZeilenEinfuellen(lader, liste, {}), std::bad_alloc) << stueck;
    }
    EXPECT_EQ(voll.freigaben, 1) << stueck;
  }
  // One empty line is the empty document.
  ProbeLader leer(-1);
  DokumentLader lader(&leer);
  ZeilenEinfuellen(lader, ZeilenListe(std::vector<std::string>{""}), {});
  EXPECT_EQ(leer.text, "");
}

// Large texts go in and out in pieces; no line may be cut or joined at a piece boundary.
TEST_F(EditorTest, GrosseTexteUeberStueckgrenzen) {
  std::vector<std::string> zeilen;
  for (int i = 0; i < 70000; ++i)
    zeilen.push_back(std::string(static_cast<std::size_t>(i % 97), 'a') + std::to_string(i));
  zeilen.insert(zeilen.begin() + 12000, std::string(1500000, 'x'));
  zeilen.push_back("");
  int turns = 0;
  const Fensterrunde zaehlen = [&] { ++turns; };
  ed_.SetzeZeilen(ZeilenListe(zeilen), zaehlen);
  EXPECT_GT(turns, 1);
  turns = 0;
  EXPECT_EQ(ed_.Zeilen(zaehlen).Zeilen(), zeilen);
  EXPECT_GT(turns, 1);
  const std::string text = ZeilenListe(zeilen).Text();
  ed_.SetzeText(text, zaehlen);
  EXPECT_EQ(ed_.Text(), text);
}

// A document is filled on another thread while the window goes on with the editor shown (typing,
// painting); then it shows the lines as SetzeZeilen does, from its first line, and undo stops at
// its text. A loader never shown leaves the editor as it was.
TEST_F(EditorTest, DokumentAufAnderemThreadGefuelltWaehrendDasFensterWeiterarbeitet) {
  std::vector<std::string> zeilen = {"eins", "",
                                     "K\xC3\xBC"
                                     "che"};
  for (int i = 0; i < 200000; ++i) zeilen.push_back("Zeile " + std::to_string(i));
  const ZeilenListe liste(zeilen);
  ed_.resize(400, 300);
  ed_.show();
  ed_.SetzeText("vorher\n");
  DokumentLader lader = ed_.LaderFuerZeilen(liste);
  DokumentLader weg = ed_.LaderFuerZeilen(ZeilenListe(std::vector<std::string>{"weg"}));
  std::atomic<int> stuecke{0};
  std::thread arbeiter([&] {
    ZeilenEinfuellen(lader, liste, [&] { ++stuecke; });
    ZeilenEinfuellen(weg, ZeilenListe(std::vector<std::string>{"weg"}), {});
  });
  ed_.SetzeCursor({2, 1});
  QTest::keyClicks(&ed_, QStringLiteral("abc"));
  ed_.repaint();
  arbeiter.join();
  EXPECT_EQ(ed_.Text(), "vorher\nabc");
  weg = DokumentLader();
  EXPECT_EQ(ed_.Text(), "vorher\nabc");
  ed_.SetzeNurLesen(true);
  ed_.DokumentZeigen(std::move(lader));
  EXPECT_EQ(ed_.Zeilen().Zeilen(), zeilen);
  EXPECT_GT(stuecke, 0);
  EXPECT_TRUE(ed_.isReadOnly());
  EXPECT_FALSE(ed_.isUndoAvailable());
  ed_.SetzeNurLesen(false);
  ed_.SetzeCursor({1, 1});
  QTest::keyClicks(&ed_, QStringLiteral("x"));
  EXPECT_TRUE(ed_.isUndoAvailable());
  ed_.undo();
  EXPECT_EQ(ed_.Zeilen().Zeilen(), zeilen);
  EXPECT_FALSE(ed_.isUndoAvailable());
}

// A new text is seen from its first line and column, whichever way it came in, however far the
// old one was scrolled.
TEST_F(EditorTest, NeuerTextAbDerErstenZeile) {
  std::vector<std::string> lang;
  for (int i = 0; i < 3000; ++i) lang.push_back(std::string(300, 'a') + std::to_string(i));
  const ZeilenListe liste(lang);
  ed_.resize(400, 300);
  ed_.show();
  const std::function<void()> wege[] = {
      [&] { ed_.SetzeZeilen(liste); },
      [&] { ed_.SetzeZeilen(liste, [] {}); },
      [&] { ed_.SetzeText(liste.Text()); },
  };
  for (const auto& weg : wege) {
    ed_.SetzeZeilen(liste);
    ed_.SetzeCursor({2500, 290});
    ed_.SendScintilla(QsciScintilla::SCI_SCROLLCARET);
    ASSERT_GT(ed_.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 2000);
    ASSERT_GT(ed_.SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0);
    weg();
    EXPECT_EQ(ed_.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 0);
    EXPECT_EQ(ed_.SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0);
    EXPECT_EQ(ed_.Cursor().zeile, 1);
  }
}

// A form feed (where a page read from a PDF starts) stays in the text but takes no column; the line
// before it carries the page-break mark, whether the text was loaded or typed, and loses it when
// the form feed goes.
TEST_F(EditorTest, SeitenvorschubOhneSpalteMitTrennlinie) {
  ed_.resize(400, 200);
  ed_.show();
  const std::string text = "  erste\n\f  zweite\n  dritte\n";
  ed_.SetzeText(text);
  const auto faerben = [&] { ed_.SendScintilla(QsciScintilla::SCI_COLOURISE, 0UL, -1L); };
  const auto x = [&](long pos) { return ed_.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos); };
  const auto markiert = [&](int zeile) { return (ed_.markersAtLine(zeile) & (1u << SEITENWECHSEL_MARKER)) != 0; };
  faerben();
  EXPECT_EQ(ed_.Text(), text);
  EXPECT_EQ(x(11), x(2));  // "zweite" where "erste" starts
  EXPECT_EQ(x(20), x(2));  // and "dritte"
  EXPECT_TRUE(markiert(0));
  EXPECT_FALSE(markiert(1));
  EXPECT_FALSE(markiert(2));

  ed_.SendScintilla(QsciScintilla::SCI_DELETERANGE, 8UL, 1L);
  faerben();
  EXPECT_FALSE(markiert(0));
  ed_.SendScintilla(QsciScintilla::SCI_INSERTTEXT, 17UL, "\f");
  faerben();
  EXPECT_TRUE(markiert(1));
  EXPECT_EQ(ed_.Text(), "  erste\n  zweite\n\f  dritte\n");
}

TEST_F(EditorTest, NameHintergrundUndNurLesenBeimSetzen) {
  EXPECT_EQ(ed_.Name(), QStringLiteral("ZielMemo"));
  ed_.SetzeHintergrund(0xF0F0F0);
  EXPECT_EQ(ed_.Hintergrund(), 0xF0F0F0u);
  // The window fills a read-only editor too; the user still cannot type into it.
  ed_.SetzeNurLesen(true);
  ed_.SetzeText("neu\n");
  EXPECT_EQ(ed_.Text(), "neu\n");
  EXPECT_TRUE(ed_.isReadOnly());
}

TEST_F(EditorTest, CaretUndAuswahlInBytes) {
  ed_.SetzeText(
      "erste\nK\xC3\xBC"
      "che Flur\n");
  const struct {
    CursorStelle setzen;
    CursorStelle erwartet;
  } faelle[] = {
      {{1, 1}, {1, 1}},
      {{2, 4}, {2, 4}},    // after "Kü": the umlaut counts two bytes
      {{2, 99}, {2, 12}},  // past the end of the line: at its end
      {{9, 2}, {3, 1}},    // past the last line: the empty last line
  };
  for (const auto& f : faelle) {
    ed_.SetzeCursor(f.setzen);
    EXPECT_EQ(ed_.Cursor().zeile, f.erwartet.zeile);
    EXPECT_EQ(ed_.Cursor().spalte, f.erwartet.spalte);
  }
  EXPECT_EQ(ed_.AuswahlText(), "");
  ed_.SendScintilla(QsciScintilla::SCI_SETSEL, 6UL, 11L);
  EXPECT_EQ(ed_.AuswahlText(),
            "K\xC3\xBC"
            "ch");
}

TEST_F(EditorTest, EinfuegenWandeltZeilenendenInLf) {
  QApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc"));
  if (QApplication::clipboard()->text() != QStringLiteral("a\r\nb\rc")) GTEST_SKIP() << "no clipboard";
  // Also after the document was replaced by a whole new text.
  ed_.SetzeText("x\n");
  ed_.SetzeCursor({2, 1});
  ed_.paste();
  EXPECT_EQ(ed_.Text(), "x\na\nb\nc");
  EXPECT_TRUE(ed_.isUtf8());
}

TEST_F(EditorTest, WortzeichenSindDieBezeichnerzeichen) {
  for (const auto* h : {&highlight::SynAnySyn1(), &highlight::SynAnySyn2()}) {
    for (const bool geladen : {false, true}) {
      Editor ed(QStringLiteral("X"), *h);
      if (geladen) ed.SetzeText("neuer Text\n");
      char puffer[512] = {};
      const long n = ed.SendScintilla(QsciScintilla::SCI_GETWORDCHARS, 0UL, static_cast<void*>(puffer));
      // Bytes of multi-byte characters are the component's own business in UTF-8 mode.
      std::set<char> ist;
      for (long i = 0; i < n; ++i)
        if (static_cast<unsigned char>(puffer[i]) < 0x80) ist.insert(puffer[i]);
      const auto soll_ = h->Bezeichnerzeichen();
      EXPECT_EQ(ist, std::set<char>(soll_.begin(), soll_.end())) << h->Name() << " geladen " << geladen;
    }
  }
}

// However the text got in, Ctrl+Right stops where the highlighter's word characters say: after
// "ab?cd " where "?" belongs to a word, after "ab" where it does not.
TEST_F(EditorTest, WortweiseWieDerHighlighterGleichWieDerTextHineinkam) {
  const std::string text = "ab?cd ef";
  const bool zwischenablage = [] {
    QApplication::clipboard()->setText(QStringLiteral("probe"));
    return QApplication::clipboard()->text() == QStringLiteral("probe");
  }();
  const struct {
    const highlight::SynAnySyn* h;
    long halt;
  } faelle[] = {{&highlight::SynAnySyn1(), 6}, {&highlight::SynAnySyn2(), 2}};
  for (const auto& f : faelle) {
    for (const char* weg : {"getippt", "eingefuegt", "geladen"}) {
      SCOPED_TRACE(std::string(f.h->Name()) + " " + weg);
      Editor ed(QStringLiteral("X"), *f.h);
      if (std::string_view(weg) == "getippt") {
        QTest::keyClicks(&ed, QString::fromStdString(text));
      } else if (std::string_view(weg) == "eingefuegt") {
        if (!zwischenablage) continue;
        QApplication::clipboard()->setText(QString::fromStdString(text));
        ed.paste();
      } else {
        ed.SetzeText(text);
      }
      ASSERT_EQ(ed.Text(), text);
      ed.SetzeCursor({1, 1});
      QTest::keyClick(&ed, Qt::Key_Right, Qt::ControlModifier);
      EXPECT_EQ(ed.Cursor().spalte - 1, f.halt);
    }
  }
}

// Every byte of the document carries the style of its token; line breaks are space.
TEST_F(EditorTest, FaerbtWieDerTokenizer) {
  const std::vector<std::string> zeilen = {"WENN x = 1 DANN", "  SCHREIBEDATEI(\"a b\", 12)", "",
                                           "K\xC3\xBC"
                                           "che STARTE wenn?",
                                           "$FF #12 'x' ENDEWENN"};
  for (const auto* h : {&highlight::SynAnySyn1(), &highlight::SynAnySyn2()}) {
    SCOPED_TRACE(std::string(h->Name()));
    Editor ed(QStringLiteral("X"), *h);
    ed.SetzeZeilen(ZeilenListe(zeilen));
    ed.SendScintilla(QsciScintilla::SCI_COLOURISE, 0UL, -1L);
    unsigned long pos = 0;
    std::vector<highlight::Token> tokens;
    for (const auto& z : zeilen) {
      h->Tokenisiere(z, tokens);
      std::vector<int> soll(z.size(), -1);
      for (const auto& t : tokens)
        for (std::uint32_t i = 0; i < t.laenge; ++i) soll[t.start + i] = static_cast<int>(t.art);
      for (std::size_t i = 0; i < z.size(); ++i)
        EXPECT_EQ(ed.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos + i), soll[i]) << z << " @" << i;
      EXPECT_EQ(ed.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos + z.size()),
                static_cast<int>(highlight::TokenArt::Leerraum));
      pos += z.size() + 1;
    }
  }
}

TEST_F(EditorTest, StileAusDenAttributen) {
  for (const auto* h : {&highlight::SynAnySyn1(), &highlight::SynAnySyn2()}) {
    HighlightLexer lexer(*h, QColor(0xF0, 0xF0, 0xF0));
    for (int art = 0; art < highlight::ANZAHL_TOKENARTEN; ++art) {
      SCOPED_TRACE(art);
      const highlight::Attribut& a = h->AttributFuer(static_cast<highlight::TokenArt>(art));
      EXPECT_EQ(lexer.color(art), a.farbe ? QColor::fromRgb(*a.farbe) : QColor(Qt::black));
      EXPECT_EQ(lexer.font(art).bold(), a.fett);
      EXPECT_EQ(lexer.font(art).italic(), a.kursiv);
      EXPECT_EQ(lexer.paper(art), QColor(0xF0, 0xF0, 0xF0));
      EXPECT_FALSE(lexer.description(art).isEmpty());
    }
  }
}

}  // namespace
}  // namespace auswerten::app::test
