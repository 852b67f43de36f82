// The checks of a project journal line before a save: the messages collected in order with the
// field the refusal points at, the rate messages of each transaction type, warnings that only
// reach the warning list, and the first error alone when the database raises at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/string_list.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/project_journal_line_fixture.h"

namespace brennic::test {
namespace {

// With 1, a line on the finished job J4 passes without a message.
constexpr int32_t kAllowFinished = 22;

// Each message ends with a bar, so one comparison covers the texts, their number and their order.
std::string Joined(const std::vector<String>& lines) {
  std::string joined;
  for (const String& line : lines) joined += ToUtf8(line) + "|";
  return joined;
}

// Right-justified numbers keep their blanks in the texts: runs of blanks count as one, as in the
// collected lines.
std::string Joined(const StringList& list) {
  std::string joined;
  for (int i = 0; i < list.Count(); ++i) {
    for (const char ch : ToUtf8(list[i])) {
      // A blank is dropped only when the last kept character is a blank too, so "Lína:   1"
      // becomes "Lína: 1". Working on UTF-8 bytes is sound, as a blank byte is never part of a
      // longer character.
      if (ch != ' ' || joined.empty() || joined.back() != ' ') joined += ch;
    }
    joined += "|";
  }
  return joined;
}

// The members are public because the fill functions in the case table reach Set through a
// LineChecks reference, which protected access would not allow from the derived test class.
class LineChecks : public JournalLineTest {
 public:
  void SetUp() override {
    // Status 3 is what the checks report as finished; J5 has another status, so its only complaint
    // is the department it requires.
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J4")}, {u"JobStatus", Variant::Integer(3)}});
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J5")}, {u"JobStatus", Variant::Integer(2)},
                      {u"Dim1Required", Variant::Boolean(true)}});
    // Item class 0 makes S1 a stock item, which may not serve as a rate. AddItem would otherwise
    // give class 1, which passes.
    AddItem(u"S1", {{u"ItemClass", Variant::Integer(0)}});
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E5")},
                                     {u"ItemCodeForDayTime", Variant::Str(u"S1")}});
  }

  // A line of the journal with a text, filled further by fill.
  Collected CheckNewLine(int32_t journalCode, const std::function<void(PjJournalLineObject&)>& fill,
                         StringList* warnings = nullptr) {
    OpenJournal(journalCode);
    PjJournalLineObject& line = NewLine();
    // The text is filled in so that the warning about an empty text appears only where a test
    // blanks it.
    lines->AssignValueNoChangeEvent(line.Text(), Variant::Str(u"Vinna"));
    fill(line);
    Collected collected = Collect(*lines, warnings);
    lines->Cancel();
    heads->ActiveDetail(nullptr);
    // The focus is a field of the line table, so callers can still read it after the cancel, but
    // only until the next OpenJournal replaces that table.
    return collected;
  }

  // Assigning without the change reactions gives the line exactly the values a case names; through
  // the setters a job or an item would bring further values along.
  void Set(TvqField* field, const Variant& value) { lines->AssignValueNoChangeEvent(field, value); }
};

// Messages come in the order of the checks and one failure does not stop the next. The focus need
// not belong to the first message: the first and last cases both begin with the missing job, but
// point at JournalDate and QuantityDriveTime.
TEST_F(LineChecks, MessagesAreCollectedInOrderWithTheFirstFailingField) {
  // The department setting is on for all cases, yet only J5 asks for a department, so the setting
  // alone does not demand one.
  database->SetGeCtrlNumber(kGeDim1, 1);
  database->ClearStoreValue();
  const struct {
    const char* name;
    int32_t journalCode;
    std::function<void(LineChecks&, PjJournalLineObject&)> fill;
    const char* collected;
    const char16_t* focus;
  } cases[] = {
      {"no job, employee or date: the period check takes the focus", 0,
       [](LineChecks& t, PjJournalLineObject& line) {
         // Blank values fail more than one check: the empty employee is both missing and unknown,
         // and the zero date is both missing and outside the head's period of March 2024.
         t.Set(line.JobNumber(), Variant::Str(u""));
         t.Set(line.EmployeeNumber(), Variant::Str(u""));
         t.Set(line.JournalDate(), Variant::UInt32(0));
       },
       "Verknúmer má ekki vanta. Dagbók: E1 Lína: 1|Dagsetningu má ekki vanta. Dagbók: E1 Lína: 1|"
       "Starfsmannsnúmer vantar á verkdagbókarlínu. Dagbók: E1 Lína: 1|"
       "Starfsmaður er ekki til.. Dagbók: E1 Lína: 1|"
       "Dagsetning er ekki innan gildistíma verkdagbókar. Dagbók: E1 Lína: 1|",
       u"JournalDate"},
      {"a finished job", 0,
       [](LineChecks& t, PjJournalLineObject& line) {
         t.Set(line.JobNumber(), Variant::Str(u"J4"));
       },
       "Ekki hægt að skrá. Verk J4 er með stöðuna \"Lokið\". Dagbók: E1 Lína: 1|", u"JobNumber"},
      {"a job's required department is reported twice", 0,
       [](LineChecks& t, PjJournalLineObject& line) {
         t.Set(line.JobNumber(), Variant::Str(u"J5"));
       },
       "Deild er skilyrt fyrir verk J5. Dagbók: E1 Lína: 1|"
       "Vantar að skrá deild á verkdagbókarlínu. Dagbók: E1 Lína: 1|",
       u"Dim1"},
      {"day hours without a rate anywhere", 0,
       [](LineChecks& t, PjJournalLineObject& line) {
         // E1 has no item code for day time, so the hours bring two messages, one for the
         // undefined rate and one for the rate that does not exist.
         t.Set(line.QuantityDayTime(), Variant::Double(8));
       },
       "Dagvinnutaxti óskilgreindur fyrir starfsmann E1. Dagbók: E1 Lína: 1|"
       "Dagvinnutaxti er ekki til. Dagbók: E1 Lína: 1|",
       u"QuantityDayTime"},
      {"the employee's day rate is a stock item, whatever ItemNumber holds", 0,
       [](LineChecks& t, PjJournalLineObject& line) {
         // E5 names S1 as day rate. The unknown XYZ brings no message in a time journal, although
         // the focus for the bad rate is the ItemNumber field.
         t.Set(line.EmployeeNumber(), Variant::Str(u"E5"));
         t.Set(line.ItemNumber(), Variant::Str(u"XYZ"));
         t.Set(line.QuantityDayTime(), Variant::Double(8));
       },
       "Dagvinnutaxti S1 má ekki vera lagervara. Dagbók: E1 Lína: 1|", u"ItemNumber"},
      {"a cost line driving after a failing job check", 1,
       [](LineChecks& t, PjJournalLineObject& line) {
         // In a cost journal ItemNumber itself is looked up, so the unknown V1 is reported twice,
         // as an item and as an entered rate. The failed job check does not keep the later checks
         // from running.
         t.Set(line.JobNumber(), Variant::Str(u""));
         t.Set(line.ItemNumber(), Variant::Str(u"V1"));
         t.Set(line.Warehouse(), Variant::Str(u"W1"));
         t.Set(line.QuantityDriveTime(), Variant::Double(5));
       },
       "Verknúmer má ekki vanta. Dagbók: E1 Lína: 1|"
       "Óleyfilegt að skrá akstur í kostnaðarskráningardagbók. Dagbók: E1 Lína: 1|"
       "Vörunúmer V1 er ekki til.. Dagbók: E1 Lína: 1|"
       "Innslegin taxti/vörunúmer V1 er ekki til. Dagbók: E1 Lína: 1|"
       "Birgðageymslan W1 er ekki til. Dagbók: E1 Lína: 1|",
       u"QuantityDriveTime"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Collected collected =
        CheckNewLine(c.journalCode, [&](PjJournalLineObject& line) { c.fill(*this, line); });
    EXPECT_EQ(Joined(collected.lines), c.collected);
    // A null focus ends the test here, because the next line reads through it.
    ASSERT_NE(collected.focus, nullptr);
    EXPECT_EQ(collected.focus->FieldName(), c.focus);
  }
  // The same line that was refused above passes once finished jobs are allowed.
  database->SetGeCtrlNumber(kAllowFinished, 1);
  EXPECT_EQ(Joined(CheckNewLine(0, [this](PjJournalLineObject& line) {
                     Set(line.JobNumber(), Variant::Str(u"J4"));
                   }).lines),
            "");
}

// Each quantity field has its own rate, taken from the employee. Every type goes through the same
// three states: no rate named, a rate that is inactive and a stock item, and a valid rate priced
// at 0. The first two give errors, the last only warnings.
TEST_F(LineChecks, EachTransactionTypeHasItsRateMessages) {
  // E6 names R1 for all four rates, so changing that one item changes the outcome for each type.
  AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E6")},
                                   {u"ItemCodeForDayTime", Variant::Str(u"R1")},
                                   {u"ItemCodeForOverTime", Variant::Str(u"R1")},
                                   {u"ItemCodeForDriveKm", Variant::Str(u"R1")},
                                   {u"ItemCodeForDayPay", Variant::Str(u"R1")}});
  AddItem(u"R1");
  // One price is written to both the sales and the cost price, so 0 brings both price warnings at
  // once.
  auto setItem = [this](bool inactive, int32_t itemClass, double price) {
    const auto items = PlainTable(u"INITEMS");
    for (items->First(); !items->Eof(); items->Next()) {
      if (items->vqFieldByName(u"ItemCode")->GetAsString() != u"R1") continue;
      items->Edit();
      items->vqFieldByName(u"Inactive")->SetAsBoolean(inactive);
      items->vqFieldByName(u"ItemClass")->SetAsInteger(itemClass);
      items->vqFieldByName(u"UnitPrice1")->SetAsFloat(price);
      items->vqFieldByName(u"CostPrice")->SetAsFloat(price);
      items->Post();
    }
  };
  // The cost warning is kept in full for each type because its wording differs, while the other
  // messages differ only in the name of the rate.
  const struct {
    const char16_t* quantity;
    std::string rate;
    std::string noCost;
  } types[] = {
      {u"QuantityDayTime", "Dagvinnutaxti",
       "Kostnaðarverð dagvinnu ekki skráð á starfsmann E1 eða taxta R1. Dagbók: E1 Lína: 1|"},
      {u"QuantityOverTime", "Yfirvinnutaxti",
       "Kostnaðarverð yfirvinnu ekki skráð á starfsmann E1 eða taxta R1. Dagbók: E1 Lína: 1|"},
      {u"QuantityDriveTime", "Aksturstaxti",
       "Aksturstaxti R1 hefur 0 í kostnaðarverð. Dagbók: E1 Lína: 1|"},
      {u"QuantityDayPayUnits", "Dagpeningataxti",
       "Dagpeningataxti R1 hefur 0 í kostnaðarverð. Dagbók: E1 Lína: 1|"},
  };
  const std::string suffix = ". Dagbók: E1 Lína: 1|";
  for (const auto& type : types) {
    SCOPED_TRACE(type.rate);
    auto check = [&](const char16_t* employee, StringList* warnings) {
      return CheckNewLine(0, [&](PjJournalLineObject&) {
        Set(lines->Obj()->EmployeeNumber(), Variant::Str(employee));
        // Only the tested quantity is filled, so no other type's rate adds messages.
        Set(lines->vqFieldByName(type.quantity), Variant::Double(1));
      }, warnings);
    };
    EXPECT_EQ(Joined(check(u"E1", nullptr).lines),
              type.rate + " óskilgreindur fyrir starfsmann E1" + suffix + type.rate +
                  " er ekki til" + suffix);
    // Two faults at once show that an inactive rate does not hide the stock item message.
    setItem(true, 0, 100);
    EXPECT_EQ(Joined(check(u"E6", nullptr).lines),
              type.rate + " R1 er óvirkur" + suffix + type.rate + " R1 má ekki vera lagervara" +
                  suffix);
    // Active, class 1 and priced at 0: the line has no errors, and the two prices are reported as
    // warnings.
    setItem(false, 1, 0);
    StringList warnings;
    EXPECT_EQ(Joined(check(u"E6", &warnings).lines), "");
    EXPECT_EQ(Joined(warnings), type.rate + " R1 hefur 0 í söluverð" + suffix + type.noCost);
    setItem(false, 1, 100);
  }
}

// Three warnings and no error: E7's status is 2, the text is a single blank, which counts as
// empty, and no quantity is filled in.
TEST_F(LineChecks, WarningsOnlyReachTheWarningList) {
  AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E7")}, {u"Status", Variant::Integer(2)}});
  StringList warnings;
  const Collected collected = CheckNewLine(0, [this](PjJournalLineObject& line) {
    Set(line.EmployeeNumber(), Variant::Str(u"E7"));
    Set(line.Text(), Variant::Str(u" "));
  }, &warnings);
  EXPECT_EQ(Joined(collected.lines), "");
  EXPECT_EQ(Joined(warnings),
            "Starfsmaður E7 er ekki með stöðu \"Virkur\". Dagbók: E1 Lína: 1|"
            "Enginn texti (vinnulýsing) skráð í línu. Dagbók: E1 Lína: 1|"
            "Vantar að skrá dagv., yfirv., akstur eða dagpeninga í línu. Dagbók: E1 Lína: 1|");
}

// From 8:00 to 16:00 is 8 hours, which day time and overtime together must reach: 7 and 0.5 make
// 7.5 and warn, 7.5 and 0.5 do not. 7.9 and 0.1 have no exact binary form and must still count as
// 8.
TEST_F(LineChecks, TimesMustMatchTheHoursUnderTheTimeEntrySetting) {
  database->SetGeCtrlNumber(kTimeEntryForm, 2);
  const struct {
    double dayTime, overTime;
    bool warned;
  } cases[] = {{7, 0.5, true}, {7.5, 0.5, false}, {7.9, 0.1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dayTime);
    StringList warnings;
    CheckNewLine(0, [&](PjJournalLineObject& line) {
      Set(line.FromTime(), Variant::UInt32(PackTimeRec(8, 0, 0, 0)));
      Set(line.ToTime(), Variant::UInt32(PackTimeRec(16, 0, 0, 0)));
      Set(line.QuantityDayTime(), Variant::Double(c.dayTime));
      Set(line.QuantityOverTime(), Variant::Double(c.overTime));
    }, &warnings);
    const bool warned =
        Joined(warnings).find("Tími frá og til stemmir ekki") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
  }
}

TEST_F(LineChecks, ARaisingDatabaseGivesTheFirstErrorOnlyAndAPostedLineIsNotEdited) {
  OpenJournal(0);
  // Job and employee are both blank, so two checks would fail; the raise at the first keeps the
  // second message from appearing.
  PjJournalLineObject& line = NewLine(u"");
  Set(line.EmployeeNumber(), Variant::Str(u""));
  const String raised = RaisedMessage([this] { lines->Validate(nullptr); });
  EXPECT_NE(raised.find(u"Verknúmer má ekki vanta"), String::npos) << ToUtf8(raised);
  EXPECT_EQ(raised.find(u"Starfsmannsnúmer"), String::npos) << ToUtf8(raised);
  lines->Cancel();
  NewLine();
  Set(line.Text(), Variant::Str(u"Vinna"));
  Set(line.Posted(), Variant::Boolean(true));
  // The line has to be stored before it can be edited. Posting it with the mark already set goes
  // through; the refusal comes when the stored line is checked in edit state.
  lines->Post();
  lines->Edit();
  const Collected collected = Collect(*lines);
  EXPECT_EQ(Joined(collected.lines), "Ekki er hægt að breyta dagbókarfærslu þar sem hún er bókuð.|");
  ASSERT_NE(collected.focus, nullptr);
  EXPECT_EQ(collected.focus->FieldName(), u"Posted");
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
