#include "sonavel/desktop/ca_file.hpp"

#include <gio/gio.h>

namespace sonavel::desktop {

std::optional<std::string> caFileProblem(const std::filesystem::path& file) {
  GError* error = nullptr;
  GList* certificates = g_tls_certificate_list_new_from_file(file.c_str(), &error);
  if (error != nullptr) {
    std::string why = std::string("not a PEM file of certificates (") + error->message + ")";
    g_error_free(error);
    g_list_free_full(certificates, g_object_unref);
    return why;
  }
  const bool none = certificates == nullptr;
  g_list_free_full(certificates, g_object_unref);
  if (none) return "holds no PEM certificate";
  return std::nullopt;
}

}  // namespace sonavel::desktop
