// Path parts and file-name cleaning: pure text operations, no file-system access.
//
// Paths from outside may be written with "\" or "/": both count as a folder delimiter here, and
// where a delimiter is added it is the platform's ("/"). Short-text forms work on cp1252 bytes
// and cut their results at 255 characters, as the short strings of the system do.
#pragma once

#include "platform/text.h"

namespace brennic {

bool IsPathDelimiter(char16_t c);

// Whether a name from data (a company id, a login name, a picture's name, a subfolder) may be
// joined to a folder: it must name something inside it, so it is not empty or ".", holds no
// delimiter of either kind, no "..", no control character (NUL among them), and has at most
// maxLength characters.
bool IsPlainPathPart(const String& name, size_t maxLength = String::npos);
// folder (with or without its closing delimiter) + name, where the name comes from data: a name
// that is not a plain path part throws Exception naming it, so nothing outside the folder is
// ever named.
String JoinPlainName(const String& folder, const String& name);

// The text after the last delimiter; the whole text when it has none.
String ExtractLastPathPart(const String& path);
// The text up to and including its last delimiter; empty when it has none.
String RemoveLastPathPart(const String& path);
// Blanks and control characters trimmed at both ends, then a closing delimiter unless the text
// already ends with one; an empty result stays empty. The flag chose "\" over "/" where the
// system ran on Windows; both give the platform delimiter here.
String AddPathDelimiter(const String& path, bool backslash);
AnsiStr AddBackslashShort(const AnsiStr& path);

// The folder part is kept (with a closing delimiter); in the name, every character of
// ;=+<>|"[]/\§$%{}'?:@() becomes "_".
String MakeValidFileName(const String& path);
String ReplaceInvalidFileNameChars(const String& text);

// The path made absolute against the current folder; there are no mapped network drives here.
AnsiStr ExpandUNCFileNameShort(const AnsiStr& path);
// Two consecutive backslashes anywhere.
bool IsUNCPath(const String& path);
// The server of "\\server\share...": the text from the third character up to the next
// backslash, empty when none follows. Throws Exception (message 3030626) when !IsUNCPath.
String UNCHostName(const String& path);

// The name without its extension (from the last "." of the name) followed by text.
String ReplaceFileExt(const String& fileName, const String& text);
AnsiStr RemoveFileExtShort(const AnsiStr& fileName);
AnsiStr ExtractFileNameShort(const AnsiStr& path);
// The extension of a bare file name without its dot; empty when it has none.
AnsiStr FileExtNoDotShort(const AnsiStr& fileName);

}  // namespace brennic
