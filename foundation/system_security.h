// Whether the process runs with administrator rights and whether it may use a file, answered
// with POSIX checks: the effective user id and access(2) for the effective user.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// The access rights callers pass, with the values of the Windows SDK (they may be stored).
constexpr uint32_t kFileReadData = 0x0001;
constexpr uint32_t kFileWriteData = 0x0002;
constexpr uint32_t kFileAppendData = 0x0004;
constexpr uint32_t kFileReadEa = 0x0008;
constexpr uint32_t kFileWriteEa = 0x0010;
constexpr uint32_t kFileExecute = 0x0020;
constexpr uint32_t kFileReadAttributes = 0x0080;
constexpr uint32_t kFileWriteAttributes = 0x0100;
constexpr uint32_t kDelete = 0x00010000;
constexpr uint32_t kReadControl = 0x00020000;
constexpr uint32_t kWriteDac = 0x00040000;
constexpr uint32_t kWriteOwner = 0x00080000;
constexpr uint32_t kSynchronize = 0x00100000;
constexpr uint32_t kFileGenericRead = 0x00120089;
constexpr uint32_t kFileGenericWrite = 0x00120116;
constexpr uint32_t kFileGenericExecute = 0x001200A0;
constexpr uint32_t kFileAllAccess = 0x001F01FF;

// Stateless; every check answers false on any failure and never throws.
class TvqSecurityManager {
 public:
  // The effective user is root.
  bool isAdministrator() const;
  // Not Windows, so the same as isAdministrator.
  bool isElevated() const;
  // This is not Windows: false.
  bool isWindowsVistaOrLater() const;
  // Whether the effective user holds every right of the mask on the file. Read, write and
  // execute rights map to access(2); DELETE needs write access to the file's folder; WRITE_DAC
  // and WRITE_OWNER need the file's owner or root. Generic rights (the top four bits) are not
  // mapped and answer false, as callers pass specific rights.
  bool HasPermission(const String& FileName, uint32_t CheckedAccess) const;
  bool HasWritePermission(const String& FileName) const;
};

TvqSecurityManager& TheSecurityManager();

}  // namespace brennic
