// Owners of GLib references, so that no early return can leak one.
#pragma once

#include <glib-object.h>

#include <memory>

namespace sonavel::desktop {

struct GObjectUnref {
  void operator()(gpointer object) const noexcept { g_object_unref(object); }
};

// Holds one full reference to a GObject (GStreamer's objects included).
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes a newly made object whose reference may be floating (GStreamer's elements and bins), sinking
// it so that the owner holds a full reference; null stays null.
template <class T>
GObjectPtr<T> adoptSunk(T* object) {
  return GObjectPtr<T>(object != nullptr ? static_cast<T*>(g_object_ref_sink(object)) : nullptr);
}

struct GErrorFree {
  void operator()(GError* error) const noexcept { g_error_free(error); }
};

using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

}  // namespace sonavel::desktop
