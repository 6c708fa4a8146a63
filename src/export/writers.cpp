// Placeholder until the exporters land: the text writer only.
#include "export/writers.h"

namespace auswerten {

void ExportNachText(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK) {
  OK = false;
  if (!Memo_.zeilen) return;
  ZeilenListe liste;
  liste.SetText(Memo_.zeilen->Text());
  if (!liste.SaveToFile(DateiName_)) return;
  OK = true;
}

void ExportNachHTML(const ExportQuelle&, const std::string&, bool& OK) { OK = false; }
void ExportNachRTF(const ExportQuelle&, const std::string&, bool& OK) { OK = false; }
std::string ErsetzeUmlaute(std::string_view MitUmlaute) { return std::string(MitUmlaute); }

}  // namespace auswerten
