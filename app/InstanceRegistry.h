#pragma once
// The per-user list of running instances: for each main window that an installation's instance
// row names, the process that owns it and its title. It stands in for the system's window list,
// which one process can search for another's window. Beside the entries, each running instance
// listens on a socket of its own (ChannelPath) for another start's request to open its display
// again; the answer, a one-time address of that display, is never written to a file.
//
// The folder belongs to the user alone (0700, owned by the user, no link); every entry is a
// 0600 file. A folder or entry that others could write is not trusted: nothing is read from it.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Hwnd.h"

// What another start asks a running instance on its channel: a new address of its display.
inline constexpr const char* kOpenDisplayRequest = "open-display";

struct InstanceEntry {
    long pid = 0;
    std::string title;
};

class InstanceRegistry {
public:
    explicit InstanceRegistry(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // $XDG_RUNTIME_DIR/vestro when that is set, else $HOME/.cache/vestro/instances.
    static std::filesystem::path DefaultFolder();

    // Records the window `hwnd` of the installation in `program` as this process's. False when
    // the folder is not safe or the entry cannot be written.
    bool Register(const std::filesystem::path& program, plat::ui::Hwnd hwnd,
                  const InstanceEntry& entry) const;
    // The entry of `hwnd` when it was written by a process that still runs and is not this one.
    std::optional<InstanceEntry> Find(const std::filesystem::path& program,
                                      plat::ui::Hwnd hwnd) const;
    // Any entry of the installation in `program` written by a process that still runs and is not
    // this one, with its window: for a start that has no instance row to read (the database
    // it was asked to use cannot be used).
    std::optional<std::pair<plat::ui::Hwnd, InstanceEntry>> FindAny(
        const std::filesystem::path& program) const;
    // Removes the entry when this process wrote it.
    void Remove(const std::filesystem::path& program, plat::ui::Hwnd hwnd) const;

    // The socket on which the running instance `pid` takes requests of the user's other starts.
    std::filesystem::path ChannelPath(long pid) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path EntryPath(const std::filesystem::path& program,
                                    plat::ui::Hwnd hwnd) const;
    bool FolderIsSafe(bool create) const;

    std::filesystem::path folder_;
};
