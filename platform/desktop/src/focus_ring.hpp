// The ring that shows which control has the keyboard focus, in every window of the program.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QEvent;
class QWidget;

namespace sonavel::desktop::detail {

// Follows the application's focus and draws a ring just outside the focused control: a light band
// around a dark one, 2 px each, so that one of the two stands out by far more than 3:1 from
// whatever lies behind it, a picture as much as a plain window. A control that is drawn fully
// transparent (the page's focus holder) and the entries of an open list (their own highlight shows
// the choice) get no ring.
class FocusRing final : public QObject {
 public:
  FocusRing();
  ~FocusRing() override;
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  // Pixels the ring reaches beyond the control on every side.
  static constexpr int kReach = 4;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focused);
  void place();
  void unwatch();

  QPointer<QWidget> target_;
  QPointer<QWidget> ring_;
  std::vector<QPointer<QWidget>> watched_;  // the target and its parents, whose moves move the ring
};

}  // namespace sonavel::desktop::detail
