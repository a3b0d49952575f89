/*
 * Answers what the game asks of a device from Linux itself: the language from the environment, the
 * model and system from uname, reachability from the network interfaces, and web pages by way of
 * xdg-open. Each query looks afresh, and its result is not kept. Reachability sends no packet, so
 * it tells that a link is up, not that a host answers.
 */
#include "platform/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <linux/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/core/log.h"

namespace tide {
namespace {

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

bool LeadsOutside(const ifaddrs& link) {
  const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (link.ifa_flags & IFF_RUNNING) &&
         !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

std::string DesktopDevice::LocaleLanguage() {
  // The first variable that is set and not empty decides: LC_ALL=C gives "en" even with
  // LANG=ja_JP.UTF-8.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return std::string_view(locale).starts_with("ja") ? "ja" : "en";
  }
  return "en";
}

std::string DesktopDevice::Model() const { return fmt::format("PC {}", SystemName().machine); }

std::string DesktopDevice::OperatingSystem() const {
  const utsname name = SystemName();
  return fmt::format("{} {}", name.sysname, name.release);
}

bool DesktopDevice::NetworkReachable() const {
  ifaddrs* links = nullptr;
  // Not knowing is no reason to freeze the game.
  if (!needs_network_ || getifaddrs(&links) != 0) return true;
  bool reachable = false;
  for (const ifaddrs* link = links; link; link = link->ifa_next) reachable |= LeadsOutside(*link);
  freeifaddrs(links);
  return reachable;
}

void DesktopDevice::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    return LogWarning("will not open {}: it is not a web page", url);
  }
  // posix_spawnp takes pointers to non-const char, hence the copies. No shell is involved, so the
  // URL arrives as a single argument.
  std::string opener = "xdg-open";
  std::string argument = url;
  char* const arguments[] = {opener.data(), argument.data(), nullptr};
  // The browser gets the standard streams and nothing else: no file, socket or pipe of the game,
  // whoever opened it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int started = posix_spawnp(&child, opener.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return LogWarning("cannot open {}: xdg-open did not start", url);
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace tide
