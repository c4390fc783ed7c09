// The start-up check of a CA file: what GLib's TLS backend reads as certificates passes, every other
// file is refused with a reason.
#include "sonavel/desktop/ca_file.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "mpris_test_support.hpp"

namespace sonavel::desktop {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CaFile, CertificatesPassAndEveryOtherFileIsRefusedWithAReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path folder = dir.path().toStdString();
  // A real CA certificate and its key, as the demo audio server makes them.
  const auto made =
      test::runProgram(QStringLiteral("python3"),
                       {QStringLiteral(SONAVEL_SOURCE_DIR "/tools/demo-audio-server"), QStringLiteral("--print-ca"),
                        QStringLiteral("--data-dir"), QString::fromStdString((folder / "server").string())},
                       60'000);
  ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
  const std::string certificate = contents(made.output.toStdString());
  ASSERT_NE(certificate.find("BEGIN CERTIFICATE"), std::string::npos);
  std::string randomBytes(4096, '\0');
  std::mt19937 generator(7);
  for (char& byte : randomBytes) byte = static_cast<char>(generator());

  struct Case {
    const char* what;
    std::string content;
    bool usable;
  };
  const Case cases[] = {
      {"a CA certificate", certificate, true},
      {"two certificates and a note after them", certificate + certificate + "issued for the tests\n", true},
      {"an empty file", "", false},
      {"a file of words", "These are not certificates.\n", false},
      {"random bytes", randomBytes, false},
      {"a private key alone", contents(folder / "server" / "ca.key"), false},
      {"a certificate cut short", certificate.substr(0, certificate.size() / 2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "candidate.pem";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
    const auto problem = caFileProblem(file);
    EXPECT_EQ(!problem.has_value(), c.usable) << problem.value_or("");
    if (problem) {
      EXPECT_FALSE(problem->empty());
    }
  }
}

}  // namespace
}  // namespace sonavel::desktop
