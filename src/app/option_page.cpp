/*
 * Builds one control for each row of the options table and later reads the same rows back through
 * the controls' object names. The constructor fills the controls from a default-constructed
 * Optionen; Lesen starts from another one and overwrites it. No pointers to the controls are kept,
 * so a row's name is the only link between building and reading.
 */
#include "app/option_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/flow_layout.h"
#include "input/option_value.h"

namespace auswerten::app {

namespace {
QString AusUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

OptionSeite::OptionSeite(QWidget* parent) : QWidget(parent) {
  const Optionen vorgaben;
  // The groups go side by side while the page is wide enough, else into further rows.
  auto* reihe = new FlussLayout(this);
  QGroupBox* box = nullptr;
  QFormLayout* felder = nullptr;
  std::string_view gruppe;
  for (const auto& o : OptionsTabelle()) {
    // A box starts wherever the group differs from the row before, so rows of one group must stand
    // together: A, A, B, A would give three boxes, two of them titled A.
    if (!box || o.gruppe != gruppe) {
      gruppe = o.gruppe;
      box = new QGroupBox(AusUtf8(o.gruppe), this);
      felder = new QFormLayout(box);
      reihe->addWidget(box);
    }
    const QString name = AusUtf8(o.name);
    if (o.istCheckbox) {
      auto* haken = new QCheckBox(AusUtf8(o.caption), box);
      haken->setObjectName(name);
      haken->setChecked(vorgaben.*o.haken);
      felder->addRow(haken);
      continue;
    }
    auto* feld = new QLineEdit(AusUtf8(vorgaben.*o.text), box);
    feld->setObjectName(name);
    feld->setMaximumWidth(80);
    auto* beschriftung = new QLabel(AusUtf8(o.caption), box);
    beschriftung->setObjectName(name + QStringLiteral("_Label"));
    beschriftung->setBuddy(feld);
    // The fill character is set once and rarely changed; Tab passes it by.
    if (o.name == "VorgFuellZZ_ED") feld->setFocusPolicy(Qt::ClickFocus);
    felder->addRow(beschriftung, feld);
  }
}

// An option whose control is not found keeps its default value.
Optionen OptionSeite::Lesen() const {
  Optionen optionen;
  for (const auto& o : OptionsTabelle()) {
    const QString name = AusUtf8(o.name);
    if (o.istCheckbox) {
      if (auto* haken = findChild<QCheckBox*>(name)) optionen.*o.haken = haken->isChecked();
    } else if (auto* feld = findChild<QLineEdit*>(name)) {
      FeldwertSetzen(o, feld->text().toStdString(), optionen);
    }
  }
  return optionen;
}

void OptionSeite::SetzeGesperrt(bool gesperrt) {
  // Disabling a box disables the controls inside it; their values stay readable for Lesen.
  for (auto* box : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) box->setEnabled(!gesperrt);
}

}  // namespace auswerten::app
