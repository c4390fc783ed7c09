// The demo audio server for the backend tests: started on a free port of 127.0.0.1 with its own
// data folder and CA, given test hooks on its command line; it stops by itself after a few minutes
// even if a suite never gets to stop it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sonavel::desktop::test_support {

class DemoServer final {
 public:
  // Starts the server with `options` added to its command line (e.g. "--fault", "/a/=garbage"),
  // with the CA of `sharingCaWith` when given (else a CA of its own); null, with `problem` saying
  // why, when it does not start listening within 20 s.
  static std::unique_ptr<DemoServer> start(const std::vector<std::string>& options, std::string& problem,
                                           const DemoServer* sharingCaWith = nullptr);
  ~DemoServer();
  DemoServer(const DemoServer&) = delete;
  DemoServer& operator=(const DemoServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  // Empty for a server of plain HTTP ("--plain-http").
  const std::filesystem::path& caFile() const { return caFile_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  explicit DemoServer(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path folder_;
  pid_t pid_ = 0;
  int port_ = 0;
  std::filesystem::path caFile_;
};

}  // namespace sonavel::desktop::test_support
