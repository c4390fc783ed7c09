#include "demo_server_support.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

extern char** environ;

namespace sonavel::desktop::test_support {

using namespace std::chrono_literals;

std::unique_ptr<DemoServer> DemoServer::start(const std::vector<std::string>& options, std::string& problem,
                                              const DemoServer* sharingCaWith) {
  const std::filesystem::path tool = std::filesystem::path(SONAVEL_SOURCE_DIR) / "tools" / "demo-audio-server";
  if (!std::filesystem::exists(tool)) {
    problem = tool.string() + " is missing";
    return nullptr;
  }
  char folder[] = "/tmp/sonavel-demo-server-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    problem = "no temporary folder";
    return nullptr;
  }
  auto server = std::unique_ptr<DemoServer>(new DemoServer(folder));
  if (sharingCaWith != nullptr) {
    // The server makes its own certificate with the CA it finds in its data folder.
    std::error_code error;
    std::filesystem::create_directories(server->folder_ / "data", error);
    for (const char* name : {"ca.crt", "ca.key"}) {
      std::filesystem::copy_file(sharingCaWith->caFile_.parent_path() / name, server->folder_ / "data" / name, error);
      if (error) {
        problem = "the CA to share cannot be copied: " + error.message();
        return nullptr;
      }
    }
  }
  const std::string log = (server->folder_ / "server.log").string();
  // Under `timeout`, which passes SIGTERM on: the server never outlives a crashed suite for long.
  std::vector<std::string> args = {"timeout",
                                   "-s",
                                   "TERM",
                                   "300",
                                   tool.string(),
                                   "--port",
                                   "0",
                                   "--data-dir",
                                   (server->folder_ / "data").string(),
                                   "--stop-after",
                                   "280"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int spawned = posix_spawnp(&server->pid_, "timeout", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    problem = "the server could not be started";
    return nullptr;
  }
  // It logs "listening on https://127.0.0.1:PORT/Harkwell/ (CA certificate: PATH)" once ready, or
  // "listening on http://..." without TLS.
  const std::regex listening(
      R"(listening on https?://127\.0\.0\.1:(\d+)/\S* \((?:CA certificate: (.+)|plain HTTP.*)\))");
  for (auto deadline = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < deadline;
       std::this_thread::sleep_for(50ms)) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch found;
    const std::string content = text.str();
    if (std::regex_search(content, found, listening)) {
      server->port_ = std::stoi(found[1]);
      server->caFile_ = found[2].str();
      return server;
    }
  }
  problem = "the server did not start listening; its log is in " + log;
  return nullptr;
}

DemoServer::~DemoServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace sonavel::desktop::test_support
