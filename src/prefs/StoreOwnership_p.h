#pragma once

// Who the store's folder and files belong to, and what the store may do there.

#include "StoreFileIo_p.h"

#include <QString>

#include <string>
#include <sys/stat.h>

namespace uc::prefs {

// Changes the owner of a file this process has just made, where it can; a file left as
// it was made is still a working store.
void ChownIfAble(int fd, uid_t uid, gid_t gid);

// Creates `path` and its missing parents, each private to its owner; what root makes in
// a user's folder is given to that folder's owner.
bool MakePrivateDirs(const QString& path);

// The folder that holds the store, as the store works in it. When the process's user is
// not the folder's owner (root under sudo that keeps HOME), the folder is `guarded`: no
// link in it is followed, and only files of the folder's owner that nobody else may
// write count as the store.
struct StoreFolder {
    Fd fd;
    uid_t owner = 0;
    gid_t group = 0;
    bool guarded = false;
};

// Opens the folder at `path`; in a guarded folder the folder may not be a link either.
bool OpenStoreFolder(const std::string& path, StoreFolder& folder);

// Whether a file found in a guarded folder may be the store.
bool Trusted(const struct stat& st, const StoreFolder& folder);

// Says `text` once in the process for each `key`, on standard error and in the system
// log.
void SayOnce(const std::string& key, const QString& text);

// Says once that the store's file at `path` was left alone, and why.
void SayRefused(const std::string& path, const char* why);

// Whether a write may replace the file at `path`, described by `st`.
bool MayReplace(const std::string& path, const struct stat& st);

// Gives a new file the owner, group and mode of the one it replaces. False when the
// owner cannot be kept.
bool TakeOver(int fd, const struct stat& old);

} // namespace uc::prefs
