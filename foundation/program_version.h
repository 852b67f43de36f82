// The program's version number and text, version comparison, and the texts of a file's time and
// of a system error code. The program's version comes from the build (brennic_version.h); files
// other than the program carry no version here and read as 0.0.0.0.
#pragma once

#include <cstdint>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

struct TFileVersion {
  uint16_t Major = 0, Minor = 0, Release = 0, Build = 0;
};

void GetFileVersionParts(const String& fileName, TFileVersion& version);
// major*100 + minor*10 + release. Persistent: the upgrade stores it and refuses data of a higher
// number. An empty name means the program (cached; build is then written only on the first call).
int32_t GetVersionNumber(const String& fileName = String(), uint16_t* build = nullptr);
String GetVersionText();  // "major.minor.release.build"
// a - b of the first differing part among major, minor, release, then build unless ignoreBuild.
// Parts that are no numbers count as 0.
int32_t CompareVersionStrings(const String& a, const String& b, bool ignoreBuild);

// The system's text of an error number (errno), and of the calling thread's last error ("" for 0).
String SysErrorText(int32_t errorCode);
String GetLastErrorText();

// FileModifiedTime of the file; an empty name means the program's file.
TDateTime FileModifiedDateTime(const String& fileName = String());
// FormatDateTime with the process conventions; "" means "dd.mm.yyyy hh:nn:ss".
String DateTimeToText(const String& format, TDateTime value);

}  // namespace brennic
