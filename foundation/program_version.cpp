#include "foundation/program_version.h"

#include <brennic_version.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/file_helpers.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {

// The stored version number packs minor and release into one decimal digit each; a 10 would make
// two releases share a number (2.10.0 = 3.0.0).
static_assert(BRENNIC_VERSION_MINOR < 10 && BRENNIC_VERSION_RELEASE < 10,
              "minor and release must stay below 10");

namespace {

int32_t gCachedVersionNumber = 0;

String ProgramPath() { return ProgramDirectory() + ProgramFileName(); }

int32_t NumberOf(const TFileVersion& v) { return v.Major * 100 + v.Minor * 10 + v.Release; }

void SplitVersion(const String& text, int32_t (&parts)[4]) {
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    if (start > text.size()) {
      parts[i] = 0;
      continue;
    }
    size_t dot = text.find(u'.', start);
    if (dot == String::npos) dot = text.size();
    parts[i] = StrToIntDef(text.substr(start, dot - start), 0);
    start = dot + 1;
  }
}

}  // namespace

void GetFileVersionParts(const String& fileName, TFileVersion& version) {
  version = TFileVersion();
  if (!SameFileName(ResolvePath(fileName), ResolvePath(ProgramPath()))) return;
  version.Major = BRENNIC_VERSION_MAJOR;
  version.Minor = BRENNIC_VERSION_MINOR;
  version.Release = BRENNIC_VERSION_RELEASE;
  version.Build = BRENNIC_VERSION_BUILD;
}

int32_t GetVersionNumber(const String& fileName, uint16_t* build) {
  TFileVersion v;
  if (!fileName.empty()) {
    GetFileVersionParts(fileName, v);
  } else {
    if (gCachedVersionNumber != 0) return gCachedVersionNumber;
    GetFileVersionParts(ProgramPath(), v);
    gCachedVersionNumber = NumberOf(v);
  }
  if (build != nullptr) *build = v.Build;
  return NumberOf(v);
}

String GetVersionText() {
  TFileVersion v;
  GetFileVersionParts(ProgramPath(), v);
  return IntToStr(v.Major) + u"." + IntToStr(v.Minor) + u"." + IntToStr(v.Release) + u"." +
         IntToStr(v.Build);
}

int32_t CompareVersionStrings(const String& a, const String& b, bool ignoreBuild) {
  int32_t pa[4], pb[4];
  SplitVersion(a, pa);
  SplitVersion(b, pb);
  for (int i = 0; i < 3; ++i)
    if (pa[i] != pb[i]) return pa[i] - pb[i];
  return ignoreBuild ? 0 : pa[3] - pb[3];
}

String SysErrorText(int32_t errorCode) {
  char buffer[2000] = {};
  // The GNU form may return a static text instead of filling the buffer.
  const char* text = ::strerror_r(errorCode, buffer, sizeof buffer);
  return FromUtf8(text);
}

String GetLastErrorText() {
  const int code = errno;
  return code == 0 ? String() : SysErrorText(code);
}

TDateTime FileModifiedDateTime(const String& fileName) {
  return FileModifiedTime(fileName.empty() ? ProgramPath() : fileName);
}

String DateTimeToText(const String& format, TDateTime value) {
  return FormatDateTime(format.empty() ? String(u"dd.mm.yyyy hh:nn:ss") : format, value);
}

}  // namespace brennic
