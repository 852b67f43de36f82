/*
 * Text goes out as UTF-8 bytes and is flushed at once, and input comes back as a String.
 */
#include "platform/console.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace brennic {

void ConsoleWrite(const String& text) {
  const std::string utf8 = ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

void ConsoleWriteLine(const String& text) { ConsoleWrite(text + u"\n"); }

void ConsoleWriteError(const String& text) {
  const std::string utf8 = ToUtf8(text) + "\n";
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}

bool ConsoleReadLine(String& line) {
  std::string raw;
  if (!std::getline(std::cin, raw)) return false;
  // getline drops only the line feed, so a CRLF line arrives as "abc\r".
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  // Bytes that are not valid UTF-8 are read as ANSI.
  line = IsValidUtf8(raw) ? FromUtf8(raw) : FromAnsi(raw);
  return true;
}

}  // namespace brennic
