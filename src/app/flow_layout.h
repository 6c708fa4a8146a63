// A layout that puts its widgets side by side at their preferred size and starts a new row where
// the next one would not fit, so a narrow page grows downwards instead of needing a horizontal
// scroll bar.
#pragma once

#include <QLayout>
#include <QList>

namespace auswerten::app {

class FlussLayout final : public QLayout {
 public:
  explicit FlussLayout(QWidget* eltern = nullptr, int abstand = 6);
  ~FlussLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int breite) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rechteck) override;

 private:
  // Places the items in the rectangle (only when setzen is true); returns the height used.
  int Anordnen(const QRect& rechteck, bool setzen) const;

  QList<QLayoutItem*> items_;
  int abstand_;
};

}  // namespace auswerten::app
