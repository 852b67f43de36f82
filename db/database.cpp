#include "db/database.h"

#include "db/record_manager_calls.h"
#include "foundation/critical_section.h"
#include "platform/filesystem.h"

namespace brennic {

TvqDatabase::TvqDatabase() : fCriticalSection(std::make_unique<TvqCriticalSection>()) {
  fCriticalSection->Name = u"vqDatabase";
}

TvqDatabase::~TvqDatabase() {
  // The default session belongs to the process, not to one database.
  if (!IsDefaultClientId(fClientID)) ReleaseClientId(fClientID);
}

void TvqDatabase::SetDirectory(const String& value) {
  fDirectory = value;
  if (!fDirectory.empty()) {
    const char16_t last = fDirectory.back();
    if (last != u':' && last != u'\\' && last != PathDelim) fDirectory += PathDelim;
  }
}

}  // namespace brennic
