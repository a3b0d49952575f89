#include "engine/core/other_users.h"

#include <endian.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

namespace tide {
namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";
// Stands in the users of a group for a member that is no known user.
constexpr uid_t kUnknownUser = static_cast<uid_t>(-1);

// The access ACL as the system keeps it, or nothing where there is none or the disk keeps none.
template <class Get>
std::string ReadAcl(Get get) {
  std::string acl;
  for (ssize_t size; (size = get(nullptr, 0)) > 0;) {
    acl.resize(size);
    const ssize_t got = get(acl.data(), acl.size());
    if (got >= 0) return acl.substr(0, got);
    if (errno != ERANGE) break;  // else it grew in between
  }
  return {};
}

struct Entry {
  int tag;
  int perm;
  std::uint32_t id;
};

// The entries of an ACL as the system keeps it: a version, then tag, permissions and id, each
// little-endian.
std::vector<Entry> Entries(const std::string& acl) {
  posix_acl_xattr_header header{};
  if (acl.size() < sizeof header) return {};
  std::memcpy(&header, acl.data(), sizeof header);
  if (le32toh(header.a_version) != POSIX_ACL_XATTR_VERSION) return {};
  std::vector<Entry> entries;
  for (std::size_t at = sizeof header; at + sizeof(posix_acl_xattr_entry) <= acl.size();
       at += sizeof(posix_acl_xattr_entry)) {
    posix_acl_xattr_entry entry{};
    std::memcpy(&entry, acl.data() + at, sizeof entry);
    entries.push_back({le16toh(entry.e_tag), le16toh(entry.e_perm), le32toh(entry.e_id)});
  }
  return entries;
}

std::string GroupName(gid_t group) {
  const struct group* entry = getgrgid(group);
  return entry ? entry->gr_name : std::to_string(group);
}

// The users of `group` as the accounts say it now.
std::vector<uid_t> ReadUsersOf(gid_t group) {
  std::vector<uid_t> users;
  // Copied, since the look-ups below may reuse the entry's memory.
  std::vector<std::string> members;
  if (const struct group* entry = getgrgid(group)) {
    for (char** member = entry->gr_mem; *member; ++member) members.emplace_back(*member);
  } else {
    users.push_back(kUnknownUser);
  }
  for (const std::string& member : members) {
    const passwd* user = getpwnam(member.c_str());
    users.push_back(user ? user->pw_uid : kUnknownUser);
  }
  setpwent();
  while (const passwd* user = getpwent()) {
    if (user->pw_gid == group) users.push_back(user->pw_uid);
  }
  endpwent();
  return users;
}

}  // namespace

std::string UserName(uid_t user) {
  const passwd* entry = getpwuid(user);
  return entry ? entry->pw_name : std::to_string(user);
}

// Each file that the game opens on a disk that takes no modes asks again; the accounts hardly
// change while it runs.
std::vector<uid_t> OtherUsers::UsersOf(gid_t group) {
  static std::mutex guard;
  static std::map<gid_t, std::vector<uid_t>> known;
  const std::scoped_lock lock(guard);
  const auto found = known.find(group);
  if (found != known.end()) return found->second;
  return known[group] = ReadUsersOf(group);
}

OtherUsers::OtherUsers(UsersOfGroup users_of_group)
    : player_(geteuid()), users_of_group_(std::move(users_of_group)) {}

OtherUsers::Found OtherUsers::Of(const std::string& path, const struct stat& status,
                                 Access access) {
  return Judge(status, ReadAcl([&](char* bytes, std::size_t size) {
                 return lgetxattr(path.c_str(), kAccessAcl, bytes, size);
               }),
               access);
}

OtherUsers::Found OtherUsers::Of(int descriptor, const struct stat& status, Access access) {
  return Judge(status, ReadAcl([&](char* bytes, std::size_t size) {
                 return fgetxattr(descriptor, kAccessAcl, bytes, size);
               }),
               access);
}

OtherUsers::Found OtherUsers::Judge(const struct stat& status, const std::string& acl,
                                    Access access) {
  // An ACL's permissions are the mode's bits for others.
  const int asked = static_cast<int>(access);
  Found found{.by_mode = (status.st_mode & asked) != 0, .entries = {}};
  const std::vector<Entry> entries = Entries(acl);
  // With an ACL, the group bits of the mode are its mask, which caps every entry but the owner's
  // and the others'.
  int mask = ACL_READ | ACL_WRITE | ACL_EXECUTE;
  int group_owner = (status.st_mode & S_IRWXG) >> 3;
  for (const Entry& entry : entries) {
    if (entry.tag == ACL_MASK) mask = entry.perm;
    if (entry.tag == ACL_GROUP_OBJ) group_owner = entry.perm;
  }
  if (!found.by_mode && (group_owner & mask & asked) && OthersHave(status.st_gid)) {
    found.by_mode = true;
  }
  for (const Entry& entry : entries) {
    if (!(entry.perm & mask & asked)) continue;
    if (entry.tag == ACL_USER && entry.id != player_) {
      found.entries.push_back("u:" + UserName(entry.id));
    } else if (entry.tag == ACL_GROUP && OthersHave(entry.id)) {
      found.entries.push_back("g:" + GroupName(entry.id));
    }
  }
  return found;
}

bool OtherUsers::OthersHave(gid_t group) {
  const auto known = shared_.find(group);
  if (known != shared_.end()) return known->second;
  const std::vector<uid_t> users = users_of_group_(group);
  return shared_[group] = std::ranges::any_of(users, [&](uid_t user) { return user != player_; });
}

}  // namespace tide
