#pragma once

#include <string>

// The system's words for the failures that tests bring about on purpose.
inline const std::string NotAFolderReason = "Not a directory"; // a file where a folder goes
inline const std::string IsAFolderReason = "Is a directory";   // a folder where a file goes
inline const std::string MissingFolderReason = "No such file or directory"; // a file in no folder
inline const std::string MissingFileReason = "No such file or directory";   // no file of that name
inline const std::string NameTooLongReason = "File name too long"; // past the system's limit
