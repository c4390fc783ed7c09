// The renderer behind the window and dialog presenters: one view per shown element, which builds
// the element's widgets, follows its PropertyChanged and feeds user input back into it.
#pragma once

#include <QMetaObject>
#include <memory>
#include <string>
#include <unordered_map>

#include "sonavel/platform/elements.hpp"

class QComboBox;
class QObject;
class QWidget;

namespace sonavel::desktop::detail {

class FocusRing;
class View;

class Renderer final {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Builds the widgets of `element` and of everything under it as children of `parent`; returns
  // the widget to lay out (it carries the element's margin and alignment). An element that is
  // shown already is taken down there first.
  QWidget* build(const std::shared_ptr<platform::UIElement>& element, QWidget* parent);
  // Takes down the widgets and subscriptions of `element` and everything under it.
  void release(const platform::UIElement& element);

  View* viewOf(const platform::UIElement& element) const;
  View* viewOf(const QWidget* widget) const;
  QWidget* widgetFor(const platform::UIElement& element) const;
  double renderedOpacity(const platform::UIElement& element) const;

  void setListsRightToLeft(bool rightToLeft);
  void applyListDirection(QComboBox& list) const;

  // The view of the element called `name` in the tree under `root`, or null.
  View* findNamed(const platform::UIElement& root, const std::string& name) const;

  // True while a focus move that Qt made is handed to the elements, so it is not sent back.
  bool focusFromQt = false;

 private:
  friend class View;
  std::unordered_map<const platform::UIElement*, std::unique_ptr<View>> views_;
  std::unordered_map<const QWidget*, View*> byWidget_;
  std::unique_ptr<QObject> context_;
  std::unique_ptr<FocusRing> focusRing_;
  bool listsRightToLeft_ = false;
};

}  // namespace sonavel::desktop::detail
