// Ini files. The file is kept as its lines so that a write changes only the line it must
// (comments, blank lines and the order of everything else survive); lookups parse on the fly.
#include "platform/ini_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/case_fold.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_list.h"
#include "platform/text_file.h"

namespace brennic {
namespace {

// The result is a view into the caller's text, so that text must outlive it. Only spaces and tabs
// are cut.
std::u16string_view Trim(std::u16string_view text) {
  const size_t first = text.find_first_not_of(u" \t");
  if (first == std::u16string_view::npos) return {};
  const size_t last = text.find_last_not_of(u" \t");
  return text.substr(first, last - first + 1);
}

bool IsBlank(const String& line) { return Trim(line).empty(); }

// "[name]" (a missing "]" ends the name at the end of the line).
bool SectionOf(const String& line, std::u16string_view& name) {
  // On success the name points into the line and is good only until that line changes.
  const std::u16string_view text = Trim(line);
  if (!text.starts_with(u'[')) return false;
  const std::u16string_view inner = text.substr(1);
  name = Trim(inner.substr(0, inner.find(u']')));
  return true;
}

// "key=value" with both trimmed; comments, headers and lines without "=" are no keys.
bool KeyOf(const String& line, std::u16string_view& key, std::u16string_view& value) {
  const std::u16string_view text = Trim(line);
  if (text.empty() || text[0] == u';' || text[0] == u'[') return false;
  // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
  const size_t eq = text.find(u'=');
  if (eq == std::u16string_view::npos) return false;
  key = Trim(text.substr(0, eq));
  value = Trim(text.substr(eq + 1));
  return !key.empty();
}

// An optional sign and decimal digits that fit an int; anything else takes the fallback.
int IntegerOf(std::u16string_view text, int fallback) {
  if (text.empty()) return fallback;
  const bool negative = text[0] == u'-';
  if (text[0] == u'-' || text[0] == u'+') text.remove_prefix(1);
  // Ten digits are enough for any int and keep the int64_t sum far from overflow. Longer text
  // takes the fallback even when it is only leading zeros.
  if (text.empty() || text.size() > 10) return fallback;
  int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return fallback;
    value = value * 10 + (c - u'0');
  }
  // Negated before the range check, so that "-2147483648" is accepted.
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return fallback;
  return static_cast<int>(value);
}

bool HasLineBreak(const String& text) { return text.find_first_of(u"\r\n") != String::npos; }

// Keeps the spelling and the place of the first occurrence; later ones that differ only in case
// are dropped.
void AddUnique(std::vector<String>& names, std::u16string_view name) {
  for (const String& known : names)
    if (SameTextLatin1(known, name)) return;
  names.emplace_back(name);
}

}  // namespace

// fStamp starts invalid and StampOnDisk gives a valid one, so this first Refresh is sure to load
// the file.
IniFile::IniFile(String fileName) : fFileName(std::move(fileName)) { Refresh(); }

IniFile::Stamp IniFile::StampOnDisk() const {
  Stamp stamp;
  stamp.valid = true;
  struct stat st;
  // When stat fails, exists stays false and the other fields stay zero. Two such stamps compare
  // equal, so a file that stays missing is not loaded again on each access.
  if (::stat(NativePath(fFileName).c_str(), &st) == 0) {
    stamp.exists = true;
    stamp.device = st.st_dev, stamp.inode = st.st_ino, stamp.size = st.st_size;
    stamp.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }
  return stamp;
}

void IniFile::Refresh() const {
  const Stamp now = StampOnDisk();
  if (now == fStamp) return;
  // Taken before the file is read: if it changes during the read, the stored stamp is the older
  // one and the next access loads again.
  fStamp = now;
  Load();
}

// Starts from the defaults for a new file, so a missing or unreadable file leaves no lines and no
// old encoding behind. A read error is not thrown here but kept in fReadError, where Save finds
// it.
void IniFile::Load() const {
  fLines.clear();
  fUtf8 = true, fBom = false, fUtf16 = false, fCrLf = false;
  std::string bytes;
  fReadError = ReadFileBytes(NativePath(fFileName), bytes);
  // A missing file is no error, which lets the first Save create it.
  if (fReadError == ENOENT) fReadError = 0;
  if (fReadError != 0) return;
  const DecodedText decoded = DecodeText(bytes);
  fUtf8 = decoded.utf8, fBom = decoded.bom, fUtf16 = decoded.utf16;
  // The first line end decides for the whole file: one that mixes styles is saved with a single
  // style throughout.
  const size_t newline = decoded.text.find(u'\n');
  fCrLf = newline != String::npos && newline > 0 && decoded.text[newline - 1] == u'\r';
  StringList lines;
  lines.SetText(decoded.text);
  fLines = std::move(lines.Lines());
}

void IniFile::Save() const {
  // An earlier read error skips the write and goes straight to the throw below, because fLines
  // does not hold what is on disk.
  int error = fReadError;
  if (error == 0) {
    const std::u16string_view eol = fCrLf ? u"\r\n" : u"\n";
    String text;
    // The last line gets a line end as well, even if the file had none there.
    for (const String& line : fLines) text.append(line).append(eol);
    error = ReplaceFileBytes(NativePath(fFileName), EncodeText(text, fUtf8, fBom, fUtf16));
  }
  if (error != 0) {
    // An invalid stamp equals no stamp from disk, so the next Refresh loads again and the change
    // that could not be saved is dropped from fLines.
    fStamp.valid = false;  // the next access reads the file as it is on disk
    // A file that could not be read is never written over: say what went wrong first.
    throw EInOutError(FileErrorMessage(fReadError != 0 ? u"Unable to read" : u"Unable to write to",
                                       fFileName, error));
  }
  // Remembers this object's own write, so the next access does not read it back.
  fStamp = StampOnDisk();
}

// Returns the first match. Like FindKey and SectionEnd it works on fLines as they are; the public
// methods call Refresh first.
int IniFile::FindSection(const String& section) const {
  std::u16string_view name;
  for (size_t i = 0; i < fLines.size(); ++i)
    if (SectionOf(fLines[i], name) && SameTextLatin1(name, Trim(section)))
      return static_cast<int>(i);
  return -1;
}

int IniFile::SectionEnd(int header) const {
  std::u16string_view name;
  size_t i = static_cast<size_t>(header) + 1;
  while (i < fLines.size() && !SectionOf(fLines[i], name)) ++i;
  return static_cast<int>(i);
}

// Looks only in the first section of that name and returns the line index of the first matching
// key, or -1 with *value untouched. Callers that need just the position pass nullptr. The index is
// good until fLines changes.
int IniFile::FindKey(const String& section, const String& ident, String* value) const {
  const int header = FindSection(section);
  if (header < 0) return -1;
  const int end = SectionEnd(header);
  std::u16string_view key, text;
  for (int i = header + 1; i < end; ++i) {
    if (!KeyOf(fLines[i], key, text) || !SameTextLatin1(key, Trim(ident))) continue;
    if (value != nullptr) *value = String(text);
    return i;
  }
  return -1;
}

String IniFile::ReadString(const String& section, const String& ident,
                           const String& fallback) const {
  Refresh();
  String value;
  return FindKey(section, ident, &value) >= 0 ? value : fallback;
}

int IniFile::ReadInteger(const String& section, const String& ident, int fallback) const {
  Refresh();
  String value;
  // A missing key and a value that is no int both give the fallback.
  return FindKey(section, ident, &value) >= 0 ? IntegerOf(value, fallback) : fallback;
}

bool IniFile::ReadBool(const String& section, const String& ident, bool fallback) const {
  // Any number but 0 is true. Words such as "yes" are no numbers and give the fallback.
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const String& section, const String& ident, const String& value) {
  // A line break would smuggle other lines (sections, keys) into the file.
  if (HasLineBreak(section) || HasLineBreak(ident) || HasLineBreak(value) ||
      ident.find(u'=') != String::npos || Trim(ident).empty())
    throw EInOutError(u"Unable to write to \"" + fFileName + u"\". Invalid section or key");
  // Must come before the lookup: Save writes out all of fLines, and old lines would undo what
  // others have written since.
  Refresh();
  const String line = String(Trim(ident)) + u'=' + String(Trim(value));
  const int existing = FindKey(section, ident, nullptr);
  if (existing >= 0) {
    // The whole line is replaced, so the key takes the spelling of ident and any spaces around "="
    // are lost.
    fLines[existing] = line;
  } else if (const int header = FindSection(section); header >= 0) {
    // Steps back over blank lines at the section's end, so that the new key joins the others and
    // the gap before the next header stays. With the header at 0, a key at 1, a blank at 2 and the
    // next header at 3, the line goes in at 2.
    int at = SectionEnd(header);
    while (at > header + 1 && IsBlank(fLines[at - 1])) --at;
    fLines.insert(fLines.begin() + at, line);
  } else {
    fLines.push_back(u"[" + String(Trim(section)) + u"]");
    fLines.push_back(line);
  }
  Save();
}

void IniFile::WriteInteger(const String& section, const String& ident, int value) {
  const std::string digits = std::to_string(value);
  WriteString(section, ident, String(digits.begin(), digits.end()));
}

void IniFile::WriteBool(const String& section, const String& ident, bool value) {
  // Written as numbers because ReadBool reads an integer.
  WriteString(section, ident, value ? u"1" : u"0");
}

bool IniFile::SectionExists(const String& section) const {
  Refresh();
  return FindSection(section) >= 0;
}

bool IniFile::ValueExists(const String& section, const String& ident) const {
  Refresh();
  return FindKey(section, ident, nullptr) >= 0;
}

std::vector<String> IniFile::ReadSections() const {
  Refresh();
  std::vector<String> names;
  std::u16string_view name;
  for (const String& line : fLines)
    if (SectionOf(line, name)) AddUnique(names, name);
  // Sections that occur twice are listed once.
  return names;
}

std::vector<String> IniFile::ReadSection(const String& section) const {
  Refresh();
  std::vector<String> idents;
  const int header = FindSection(section);
  if (header < 0) return idents;
  std::u16string_view key, value;
  // The end is taken once, which holds because the loop does not change fLines.
  for (int i = header + 1, end = SectionEnd(header); i < end; ++i)
    if (KeyOf(fLines[i], key, value)) AddUnique(idents, key);
  return idents;
}

void IniFile::EraseSection(const String& section) {
  Refresh();
  bool changed = false;
  // Every section of that name goes, so that no later duplicate shows through.
  for (int header = FindSection(section); header >= 0; header = FindSection(section)) {
    // Comments and blank lines up to the next header go with the section. Each pass removes at
    // least the header, so the loop ends.
    fLines.erase(fLines.begin() + header, fLines.begin() + SectionEnd(header));
    changed = true;
  }
  if (changed) Save();
}

void IniFile::DeleteKey(const String& section, const String& ident) {
  Refresh();
  bool changed = false;
  // Repeats until no match is left; otherwise a second line with the same key would become the
  // value that is read.
  for (int line = FindKey(section, ident, nullptr); line >= 0;
       line = FindKey(section, ident, nullptr)) {
    fLines.erase(fLines.begin() + line);
    changed = true;
  }
  // With nothing removed the file is not written, so a missing file is not created.
  if (changed) Save();
}

}  // namespace brennic
