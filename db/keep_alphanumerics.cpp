/*
 * Collects the ASCII letters and digits of a short string in a local copy, so source and target
 * may be the same object.
 */
#include "db/keep_alphanumerics.h"

namespace brennic {

void KeepAlphanumerics(const AnsiStr& source, AnsiStr& target) {
  AnsiStr kept;
  for (char c : source.substr(0, kShortStringMax)) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) kept += c;
  }
  target = kept;
}

}  // namespace brennic
