// A company for the posting validation of journal lines: one open period 2024 and one of 2026
// (none for 2025), a posting account 4000 and an offset account 2000, and a line in insert state
// that passes every check until a case breaks one. Fields are set without the field-change rules,
// so that each case states the line it validates. The refusals are collected (the database shows
// validation errors), so that a case sees every refusal in order, without the field part.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/string_list.h"
#include "support/row_insert.h"
#include "tables/gl/journal_line_table.h"
#include "tables/gl/journal_line_validation.h"
#include "tables/gl_journal_lines_fixture.h"

namespace brennic::test {

// PERSISTENT: control numbers of the switches the checks read.
inline constexpr int32_t kDim1Switch = 2, kDim2Switch = 3, kDim3Switch = 4, kCurrencySwitch = 5;

using Values = std::vector<std::pair<const char16_t*, Variant>>;

struct Outcome {
  std::vector<String> refusals;
  std::vector<String> warnings;
};

class GLJournalLineValidationTest : public PlannedCompanyTest {
 protected:
  GLJournalLineValidationTest()
      : PlannedCompanyTest(
            {u"GLJHEAD",  u"GLJLINE",  u"GLJLINEX", u"GLJTEXT",  u"GLACCNTS", u"GLDIMACC",
             u"GELINKS",  u"GEFILELI", u"GEMEMO",   u"CURHEADS", u"CURLINES", u"GECURHE",
             u"GECURLI",  u"ARCUST",   u"ARLCODES", u"ARTRANS",  u"APVEND",   u"APLCODES",
             u"GETAX",    u"GETAXOLD", u"GEDIM1",   u"GEDIM2",   u"DOFUNDS",  u"USERS",
             u"ORLOTTIC", u"ORLTTRAN", u"ORLTDRAW", u"PJJOB",    u"PJLCODES", u"PJPHASES",
             u"PJTASKS",  u"FAASSETS", u"FALCODES", u"GEPERIOD", u"GLTRANS",  u"GEREFR",
             u"GEEMPL",   u"INITEMS",  u"GECOMP",   u"APIHEAD",  u"APPIHEAD", u"BANKS",
             u"DOSUPPRT", u"DOGITYPE", u"DOEVTYPE", u"DOAPPEAL", u"ARPMODE",  u"GLBNKACC",
             u"DOAPPFUN", u"DOGADS",   u"NATION",   u"INBARCOD"}) {
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
    AddRate(u"EUR", PackDateRec(2024, 1, 1), {.sell = 150, .buy = 140, .cust = 145});
    Period(u"2024", 2024);
    Period(u"2026", 2026);
    Account(u"4000", {});
    Account(u"2000", {});
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  }

  int32_t Add(int32_t tableId, const Values& values) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
    return table->vqFieldByName(u"RecordId")->GetAsInteger();
  }
  // Through the registered class, which stores the number as the lookups seek it.
  void AddThroughClass(int32_t tableId, const Values& values) {
    auto table = database->Factory(FindTableClassById(tableId)->create);
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
  }
  void Period(const String& id, int year) {
    Add(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(id)},
                                  {u"FromDate", Variant::UInt32(PackDateRec(year, 1, 1))},
                                  {u"ToDate", Variant::UInt32(PackDateRec(year, 12, 31))}});
  }
  void Account(const String& number, const Values& more) {
    Values values{{u"Number", Variant::Str(number)}};
    values.insert(values.end(), more.begin(), more.end());
    Add(IDTABLEGLCHARTOFACCOUNTS, values);
  }
  void Switch(int32_t number, bool on) {
    database->SetGeCtrlNumber(number, on ? 1 : 0);
    database->ClearStoreValue();
  }

  // A head of the journal type in period 2024, and a valid GL line of it in insert state.
  void OpenHead(int32_t journalType, const Values& head = {}) {
    heads = database->Factory<TestJournalHead>();
    heads->Insert();
    heads->vqFieldByName(u"JournalType")->SetAsInteger(journalType);
    heads->vqFieldByName(u"AccountPeriod")->SetAsString(u"2024");
    heads->vqFieldByName(u"Description")->SetAsString(u"Dagbók");
    for (const auto& [field, value] : head) heads->vqFieldByName(field)->SetAsVariant(value);
    heads->Post();
    lines = database->Factory<TTableGLJournalLine>();
    lines->ActiveMaster(heads.get(), true);
    lines->NoFieldChangeEvent = true;
    lines->Insert();
    Set({{u"JournalDate", Variant::UInt32(PackDateRec(2024, 5, 10))},
         {u"SubAccount", Variant::Str(u"4000")},
         {u"Account", Variant::Str(u"4000")},
         {u"Amount", Variant::Double(100)},
         {u"Text", Variant::Str(u"Sala")},
         {u"Voucher", Variant::Str(u"V1")}});
  }
  void Set(const Values& values) {
    for (const auto& [field, value] : values) Field(field)->SetAsVariant(value);
  }
  TvqField* Field(const char16_t* name) const { return lines->vqFieldByName(name, true); }

  // Validates the line with a warning list; each refusal without its field part.
  Outcome Validate() {
    return Collect([&](StringList* warningList) { lines->Validate(warningList); });
  }
  // The checks by journal type alone, as the validation runs them after the line's own account.
  Outcome CheckJournalType() {
    return Collect([&](StringList* warningList) {
      JournalLineValidation validation(*lines, warningList);
      validation.RunJournalTypeChecks();
      validation.messages.RaiseIfAny();
    });
  }
  Outcome Collect(const std::function<void(StringList*)>& run) {
    String collected;
    lines->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
      collected = text;
    };
    StringList warningList;
    run(&warningList);
    lines->OnThrowValidateMessage = nullptr;
    Outcome outcome;
    for (int i = 0; i < warningList.Count(); ++i) outcome.warnings.push_back(warningList[i]);
    size_t start = 0;
    while (start < collected.size()) {
      size_t end = collected.find(u'\n', start);
      if (end == String::npos) end = collected.size();
      String entry = collected.substr(start, end - start);
      start = end + 1;
      // " [value] message"; the company's own first line has no field part.
      if (entry.rfind(u" [", 0) != 0) continue;
      outcome.refusals.push_back(entry.substr(entry.find(u"] ") + 2));
    }
    return outcome;
  }

  std::unique_ptr<TestJournalHead> heads;
  std::unique_ptr<TTableGLJournalLine> lines;
};

}  // namespace brennic::test
