/*
 * Enters a file in the desktop's XBEL list of recently used documents, which other programs write
 * too. An existing list is streamed from reader to writer, so foreign entries pass through while
 * the file's own entry is renewed or added; without a list a new one is built. Either way the
 * result is gathered in memory first, and the list on disk is replaced only after the whole of it
 * was read and copied without error.
 */
#include "app/desktop_recent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace auswerten::app {

namespace {

// Elements are matched by these URIs, so the prefixes an existing list uses for them don't matter.
const QString BOOKMARK_NS = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MIME_NS = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString PROGRAMM = QStringLiteral("auswerten");

// UTC with six decimals, the last three fixed zeros: 12:00:00.123 becomes 12:00:00.123000Z.
QString Zeitpunkt(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z")); }

// The writer must stand inside an open "applications" element; the single quotes in exec are part
// of the value.
void ProgrammSchreiben(QXmlStreamWriter& aus, const QString& zeit, int anzahl) {
  aus.writeStartElement(BOOKMARK_NS, QStringLiteral("application"));
  aus.writeAttribute(QStringLiteral("name"), PROGRAMM);
  aus.writeAttribute(QStringLiteral("exec"), QStringLiteral("'auswerten %f'"));
  aus.writeAttribute(QStringLiteral("modified"), zeit);
  aus.writeAttribute(QStringLiteral("count"), QString::number(anzahl));
  aus.writeEndElement();
}

void EintragSchreiben(QXmlStreamWriter& aus, const QString& href, const QString& mimeTyp, const QString& zeit) {
  aus.writeStartElement(QStringLiteral("bookmark"));
  aus.writeAttribute(QStringLiteral("href"), href);
  for (const char* a : {"added", "modified", "visited"}) aus.writeAttribute(QString::fromLatin1(a), zeit);
  aus.writeStartElement(QStringLiteral("info"));
  aus.writeStartElement(QStringLiteral("metadata"));
  aus.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
  aus.writeEmptyElement(MIME_NS, QStringLiteral("mime-type"));
  // An empty element stays open for attributes until the next write, so this type still lands on
  // mime-type.
  aus.writeAttribute(QStringLiteral("type"), mimeTyp);
  aus.writeStartElement(BOOKMARK_NS, QStringLiteral("applications"));
  ProgrammSchreiben(aus, zeit, 1);
  aus.writeEndElement();
  aus.writeEndElement();
  aus.writeEndElement();
  aus.writeEndElement();
}

// A start tag copied with some attributes set anew.
void StartMitAttributen(QXmlStreamReader& ein, QXmlStreamWriter& aus, const QList<QPair<QString, QString>>& neu) {
  aus.writeStartElement(ein.namespaceUri().toString(), ein.name().toString());
  // Written after the start tag, the declarations belong to this element.
  for (const auto& ns : ein.namespaceDeclarations())
    aus.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
  QXmlStreamAttributes attribute;
  for (const QXmlStreamAttribute& a : ein.attributes()) {
    bool ersetzt = false;
    for (const auto& [name, wert] : neu) ersetzt = ersetzt || (a.namespaceUri().isEmpty() && a.name() == name);
    if (!ersetzt) attribute.append(a);
  }
  // The new values are appended whether or not the tag had them before, so a missing attribute is
  // added.
  for (const auto& [name, wert] : neu) attribute.append(name, wert);
  aus.writeAttributes(attribute);
}

// Copies the list token by token; only the file's entry changes, or a new one goes in at the end.
bool Uebertragen(QXmlStreamReader& ein, QXmlStreamWriter& aus, const QString& href, const QString& mimeTyp,
                 const QString& zeit) {
  bool gefunden = false;
  bool imEintrag = false;  // inside the file's <bookmark>
  bool programmDa = false;
  // Open elements, counting the current one: the root is 1, its bookmarks are 2.
  int tiefe = 0;
  while (!ein.atEnd()) {
    const QXmlStreamReader::TokenType art = ein.readNext();
    if (art == QXmlStreamReader::Invalid) break;
    if (art == QXmlStreamReader::StartElement) {
      ++tiefe;
      // A root other than xbel is refused, and the caller then leaves that file untouched.
      if (tiefe == 1 && ein.name() != QLatin1String("xbel")) return false;
      if (tiefe == 2 && ein.name() == QLatin1String("bookmark") &&
          ein.attributes().value(QStringLiteral("href")) == href) {
        gefunden = imEintrag = true;
        StartMitAttributen(ein, aus, {{QStringLiteral("modified"), zeit}, {QStringLiteral("visited"), zeit}});
        // The start tag is already written; copying the token below would double it.
        continue;
      }
      if (imEintrag && ein.namespaceUri() == BOOKMARK_NS && ein.name() == QLatin1String("application") &&
          ein.attributes().value(QStringLiteral("name")) == PROGRAMM) {
        programmDa = true;
        // A missing or unreadable count reads as 0 and becomes 1; 4 becomes 5.
        const int anzahl = ein.attributes().value(QStringLiteral("count")).toInt() + 1;
        StartMitAttributen(ein, aus,
                           {{QStringLiteral("modified"), zeit}, {QStringLiteral("count"), QString::number(anzahl)}});
        continue;
      }
    } else if (art == QXmlStreamReader::EndElement) {
      // Reached the end of the entry's applications without finding this program: it goes in
      // before the closing tag is copied.
      if (imEintrag && !programmDa && ein.namespaceUri() == BOOKMARK_NS &&
          ein.name() == QLatin1String("applications")) {
        ProgrammSchreiben(aus, zeit, 1);
        programmDa = true;
      }
      // tiefe still counts the element being closed, so 2 is the bookmark's own end.
      if (tiefe == 2 && imEintrag) imEintrag = false;
      // The last place inside the root, as its end tag is copied just below.
      if (tiefe == 1 && !gefunden) EintragSchreiben(aus, href, mimeTyp, zeit);
      --tiefe;
    }
    aus.writeCurrentToken(ein);
  }
  // A list that breaks off or is malformed counts as failed, though part of it has been copied.
  return !ein.hasError() && tiefe == 0;
}

}  // namespace

QString DesktopZuletztDatei() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/recently-used.xbel");
}

bool DesktopZuletztEintragen(const QString& datei, const QString& mimeTyp, const QString& xbel,
                             const QDateTime& jetzt) {
  // Uebertragen compares this as plain text, so the encoding must stay the same for a later call
  // to find the entry: a space is written %20.
  const QString href = QString::fromLatin1(QUrl::fromLocalFile(datei).toEncoded());
  const QString zeit = Zeitpunkt(jetzt);
  QByteArray neu;
  QXmlStreamWriter aus(&neu);
  QFile alt(xbel);
  if (alt.exists()) {
    // An unreadable list is not treated as an empty one, which would drop the other programs'
    // entries.
    if (!alt.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader ein(&alt);
    if (!Uebertragen(ein, aus, href, mimeTyp, zeit)) return false;
  } else {
    aus.setAutoFormatting(true);
    aus.writeStartDocument();
    // Declared before the root starts, so both prefixes go onto xbel and hold for everything in
    // it.
    aus.writeNamespace(BOOKMARK_NS, QStringLiteral("bookmark"));
    aus.writeNamespace(MIME_NS, QStringLiteral("mime"));
    aus.writeStartElement(QStringLiteral("xbel"));
    aus.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    EintragSchreiben(aus, href, mimeTyp, zeit);
    aus.writeEndElement();
    aus.writeEndDocument();
  }
  QDir().mkpath(QFileInfo(xbel).absolutePath());
  QSaveFile ziel(xbel);
  // Only commit replaces the old list; after a failed open or a short write it stays as it was.
  return ziel.open(QIODevice::WriteOnly) && ziel.write(neu) == neu.size() && ziel.commit();
}

}  // namespace auswerten::app
