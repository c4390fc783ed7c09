// Certificate trust of the media engine's HTTPS sources, on GIO's TLS databases.
#pragma once

#include <gio/gio.h>

namespace sonavel::desktop {

// The certificate database of one pipeline: it trusts what the system's default database trusts
// and, when a CA file is configured, that file's anchors too (a chain passes when either accepts
// it). It remembers its last refusal, since souphttpsrc reports a refused certificate only as a
// failed stream.
struct CombinedTlsDatabase {
  GTlsDatabase parent;
  GTlsDatabase* system;  // owned; null when the backend has no default database
  GTlsDatabase* extra;   // owned; null without a CA file
  guint refusal;         // GTlsCertificateFlags of the last refused chain, 0: none; atomic access
};

// A new database over `system` and `extra` (either may be null).
CombinedTlsDatabase* makeCombinedDatabase(GTlsDatabase* system, GTlsDatabase* extra);

}  // namespace sonavel::desktop
