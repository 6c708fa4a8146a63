// Opening text files in the window: a binary file is refused with a message and the source stays;
// a printout saved as UTF-16 opens like the same printout in UTF-8.
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

using TextOeffnen = FensterTest;

TEST_F(TextOeffnen, BinaerdateiMeldetUndBehaeltDieQuelle) {
  std::string zufall;
  for (unsigned x = 3; zufall.size() < 20000; x = x * 1103515245u + 12345u) zufall += static_cast<char>(x >> 16);
  const QString datei = prg_.path() + QStringLiteral("/x.pdf");
  ASSERT_TRUE(DateiSchreiben(datei, zufall));
  Memo("QuellMemo").SetzeText("alter Text\n");
  EXPECT_FALSE(fenster_->QuelleLaden(datei));
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].contains(datei + QStringLiteral(": die Datei ist keine Textdatei")))
      << meldungen_[0].toStdString();
  EXPECT_EQ(Memo("QuellMemo").Text(), "alter Text\n");
}

TEST_F(TextOeffnen, Utf16WieUtf8) {
  const QString utf8 = prg_.path() + QStringLiteral("/utf8.txt");
  const QString utf16 = prg_.path() + QStringLiteral("/utf16.txt");
  ASSERT_TRUE(DateiSchreiben(utf8,
                             "Modul: K1 K\xC3\xBC"
                             "che\r\nWENN a\r\n"));
  ASSERT_TRUE(DateiSchreiben(utf16, std::string("\xFF\xFEM\0o\0d\0u\0l\0:\0 \0K\0001\0 \0K\0\xFC\0c\0h\0e\0\r\0\n\0"
                                                "W\0E\0N\0N\0 \0a\0\r\0\n\0",
                                                52)));
  ASSERT_TRUE(fenster_->QuelleLaden(utf8));
  const std::string soll = Memo("QuellMemo").Text();
  ASSERT_TRUE(fenster_->QuelleLaden(utf16)) << meldungen_.join('\n').toStdString();
  EXPECT_EQ(Memo("QuellMemo").Text(), soll);
}

}  // namespace
}  // namespace auswerten::app::test
