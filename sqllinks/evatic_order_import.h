// Internal to the link: one call of the order import over the company's sales and inventory
// journal tables.
#pragma once

#include <memory>
#include <vector>

#include "platform/text.h"
#include "sqllinks/evatic_database.h"

namespace brennic {

class SqlConnection;
class SqlResultSet;
class TTableInJournalHead;
class TTableInJournalLine;
class TTableSoHead;
class TTableSoLine;
class TvqDefaultDatabase;

// The company's customer number of an outside one: a number longer than ten characters whose
// rest is exactly "00" loses that rest.
String EvaticCustomerNumber(const String& outsideNumber);

class EvaticOrderImport {
 public:
  EvaticOrderImport(TEvaticDatabase& link, int32_t& soHeadsCreated, int32_t& journalLinesCreated);
  ~EvaticOrderImport();
  // Imports the headings in status and marks them newStatus.
  void RunPass(const String& status, const String& newStatus);

 private:
  void ImportHeading(const SqlResultSet& heading, const String& newStatus);
  void MakeSoHead(const SqlResultSet& heading);
  void AddSoLine(const SqlResultSet& line);
  void AddTextLines();
  String WarehouseOf(const SqlResultSet& line);
  // Positions the journal heads on a journal of this call for the period; false when none.
  bool FindJournalOfPeriod();
  void MakeJournal();
  void AddJournalLine(const SqlResultSet& line, double orderNo);
  void MarkTakenOrders(SqlConnection& outside, const String& newStatus);

  TEvaticDatabase& fLink;
  TvqDefaultDatabase& fDb;
  int32_t& fSoHeadsCreated;
  int32_t& fJournalLinesCreated;
  std::unique_ptr<TTableSoHead> fSoHeads;
  std::unique_ptr<TTableSoLine> fSoLines;
  std::unique_ptr<TTableInJournalHead> fJournalHeads;
  std::unique_ptr<TTableInJournalLine> fJournalLines;
  std::vector<int32_t> fJournalIds;             // journals made during this call, in order
  std::vector<double> fTakenOrders;             // orders of this pass taken over so far
  std::vector<String> fTextLines;
  uint32_t fDocumentDate = 0;
  int32_t fPeriodId = 0;
};

}  // namespace brennic
