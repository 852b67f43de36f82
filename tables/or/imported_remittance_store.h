// Stores and reads back an employer's remittance report in the imported-report tables. The
// report's text is outside input: it is parsed through ParseSafeXml (size bounded, no DOCTYPE,
// so no DTD and no external entity) before anything is written and again whenever it is read.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

// One employee's row of the report: the ten fund amounts and the fund type of each.
struct ImportedRemittanceEmployee {
  String employee, labourUnion;
  double jobRatio = 0;
  std::array<double, 10> amounts{};
  std::array<int32_t, 10> fundTypes{};
};

struct ImportedRemittanceReport {
  String employer, workPlace, period;
  String text;  // the report as it came, XML
  String originIdentifier, originMd5HashId, senderEmail;
  std::vector<ImportedRemittanceEmployee> employees;
};

// Writes the head, the text as memo lines and a breakdown row per employee in one transaction of
// company; the head's RecordId. A text that ParseSafeXml refuses raises EXmlDocumentError naming
// the employer and period, and nothing is written; any other failure rolls everything back.
int32_t StoreImportedRemittance(TvqDefaultDatabase& company,
                                const ImportedRemittanceReport& report);

// The text kept for the head, after the same parse; raises EXmlDocumentError as above.
String ReadImportedRemittanceText(TvqDefaultDatabase& company, int32_t headRecordId);

}  // namespace brennic
