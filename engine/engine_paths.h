// File names of the call: the key buffer's zero-terminated cp1252 text, with "\" or "/", every
// existing component found case-insensitively (the platform file-system layer resolves them).
#pragma once

#include <cstdint>
#include <string>

namespace brennic::engine {

// The native (UTF-8) path of the name in keyBuffer, or a status: 11 when the text is empty or not
// terminated within keyLength bytes.
int16_t PathFromKeyBuffer(const uint8_t* keyBuffer, uint8_t keyLength, std::string& native);

// 0 when path names an existing regular file; 12 when it does not exist in an existing folder
// (or is a folder); 35 when its folder does not exist; 30 when it is a FIFO, a device or a socket,
// noted for LastForeignFileRefusal.
int16_t CheckExistingFile(const std::string& native);

}  // namespace brennic::engine
