// Why the game will not start on a data directory. The message is a line for the log and the terminal; a
// host that has a window tells the player from the reason, in the player's own words.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace brightmere {

enum class RefusalReason {
    /// Another copy of the game holds the directory.
    AnotherCopy,
    /// The directory is not there and cannot be made, or something else is in its place.
    FolderCannotBeMade,
    /// Its path is too long for the system to name the files in it.
    FolderTooDeep,
};

class StartRefusal : public std::runtime_error {
public:
    /// `cause` is what the system said, when it said anything.
    StartRefusal(RefusalReason reason, std::filesystem::path folder, std::string cause,
                 const std::string& message)
        : std::runtime_error(message),
          reason_(reason),
          folder_(std::move(folder)),
          cause_(std::move(cause)) {}

    RefusalReason Reason() const { return reason_; }
    const std::filesystem::path& Folder() const { return folder_; }
    const std::string& Cause() const { return cause_; }

private:
    RefusalReason reason_;
    std::filesystem::path folder_;
    std::string cause_;
};

}  // namespace brightmere
