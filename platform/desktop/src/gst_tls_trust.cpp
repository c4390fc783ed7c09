// The GIO certificate database of the media engine's pipelines (see gst_tls_trust.hpp).
#include "gst_tls_trust.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "gobject_ptr.hpp"
#include "handover.hpp"

namespace sonavel::desktop {

namespace {

struct CombinedTlsDatabaseClass {
  GTlsDatabaseClass parent;
};

gpointer combinedParentClass = nullptr;

// The database is set up on the UI thread and used on TLS worker threads, and the thread that
// drops the last reference (any of them) finalizes it; GLib's reference counts and the locks that
// hand it between those threads are invisible to ThreadSanitizer. These two addresses mark the
// hand-overs from the set-up to the uses and the finalize, and from the uses to the finalize.
const void* setUpMark(const CombinedTlsDatabase* self) { return &self->system; }
const void* usedMark(const CombinedTlsDatabase* self) { return &self->extra; }

void combinedFinalize(GObject* object) {
  auto* self = reinterpret_cast<CombinedTlsDatabase*>(object);
  handover::acquire(setUpMark(self));
  handover::acquire(usedMark(self));
  g_clear_object(&self->system);
  g_clear_object(&self->extra);
  G_OBJECT_CLASS(combinedParentClass)->finalize(object);
}

GTlsCertificateFlags verifyWith(GTlsDatabase* database, GTlsCertificate* chain, const gchar* purpose,
                                GSocketConnectable* identity, GTlsInteraction* interaction,
                                GTlsDatabaseVerifyFlags flags, GCancellable* cancellable, GError** error) {
  if (database == nullptr) return G_TLS_CERTIFICATE_UNKNOWN_CA;
  return g_tls_database_verify_chain(database, chain, purpose, identity, interaction, flags, cancellable, error);
}

// The host name that a certificate must name for `identity`: an absolute name ("localhost.") is
// the name without its final dot, as certificates write it. A new reference, or null when
// `identity` is not such a name.
GSocketConnectable* withoutRootDot(GSocketConnectable* identity) {
  if (identity == nullptr || !G_IS_NETWORK_ADDRESS(identity)) return nullptr;
  auto* address = G_NETWORK_ADDRESS(identity);
  const std::string_view host = g_network_address_get_hostname(address);
  if (host.size() < 2 || host.back() != '.') return nullptr;
  const std::string name(host.substr(0, host.size() - 1));
  return g_network_address_new(name.c_str(), g_network_address_get_port(address));
}

GTlsCertificateFlags combinedVerifyChain(GTlsDatabase* database, GTlsCertificate* chain, const gchar* purpose,
                                         GSocketConnectable* identity, GTlsInteraction* interaction,
                                         GTlsDatabaseVerifyFlags flags, GCancellable* cancellable, GError** error) {
  auto* self = reinterpret_cast<CombinedTlsDatabase*>(database);
  handover::acquire(setUpMark(self));
  const handover::ReleaseOnExit used(usedMark(self));
  const GObjectPtr<GSocketConnectable> name(withoutRootDot(identity));
  if (name) identity = name.get();
  GError* systemError = nullptr;
  const GTlsCertificateFlags systemVerdict =
      verifyWith(self->system, chain, purpose, identity, interaction, flags, cancellable, &systemError);
  if (systemVerdict == G_TLS_CERTIFICATE_NO_FLAGS && systemError == nullptr) return systemVerdict;

  GTlsCertificateFlags verdict = systemVerdict;
  if (self->extra != nullptr) {
    GError* extraError = nullptr;
    const GTlsCertificateFlags extraVerdict =
        verifyWith(self->extra, chain, purpose, identity, interaction, flags, cancellable, &extraError);
    if (extraVerdict == G_TLS_CERTIFICATE_NO_FLAGS && extraError == nullptr) {
      g_clear_error(&systemError);
      return extraVerdict;
    }
    // Neither accepts the chain. When the CA file holds its anchor and the system does not, the
    // file's verdict is the one that holds: the certificate's own faults (expired, not yet valid,
    // for another host) without the system's unknown authority. Otherwise the system's stands.
    const bool anchoredByFile = extraError == nullptr && (extraVerdict & G_TLS_CERTIFICATE_UNKNOWN_CA) == 0;
    if (systemError == nullptr && (systemVerdict & G_TLS_CERTIFICATE_UNKNOWN_CA) != 0 && anchoredByFile) {
      verdict = extraVerdict;
      std::swap(systemError, extraError);
    }
    g_clear_error(&extraError);
  }
  g_atomic_int_set(&self->refusal, verdict == G_TLS_CERTIFICATE_NO_FLAGS ? G_TLS_CERTIFICATE_GENERIC_ERROR : verdict);
  if (systemError != nullptr) g_propagate_error(error, systemError);
  return verdict;
}

void combinedClassInit(gpointer klass, gpointer /*data*/) {
  combinedParentClass = g_type_class_peek_parent(klass);
  G_OBJECT_CLASS(klass)->finalize = combinedFinalize;
  // The asynchronous variant of the base class runs this one on a worker thread.
  reinterpret_cast<GTlsDatabaseClass*>(klass)->verify_chain = combinedVerifyChain;
}

GType combinedTlsDatabaseType() {
  static const GType type = g_type_register_static_simple(
      g_tls_database_get_type(), "SonavelCombinedTlsDatabase", sizeof(CombinedTlsDatabaseClass), combinedClassInit,
      sizeof(CombinedTlsDatabase), nullptr, static_cast<GTypeFlags>(0));
  return type;
}

}  // namespace

CombinedTlsDatabase* makeCombinedDatabase(GTlsDatabase* system, GTlsDatabase* extra) {
  auto* combined = static_cast<CombinedTlsDatabase*>(g_object_new(combinedTlsDatabaseType(), nullptr));
  combined->system = system != nullptr ? static_cast<GTlsDatabase*>(g_object_ref(system)) : nullptr;
  combined->extra = extra != nullptr ? static_cast<GTlsDatabase*>(g_object_ref(extra)) : nullptr;
  handover::release(setUpMark(combined));
  return combined;
}

}  // namespace sonavel::desktop
