// The table's cursor against a plain model of the same rows: seeded random sequences of ranges,
// filters, index changes, moves, searches (some that miss, followed by moves, edits and
// deletes), edits, deletes and bookmarks on a file that holds the rows of several table ids and
// a right-justified number key, with a second table object on the same file writing in between.
// After every call the file must hold exactly the model's rows; while no other object has written
// since the walking table last positioned itself, its record and its ends must be the model's
// too. After a write of the other object the walking table may show what it read before (its
// read-ahead), but never a record that never was, and its own deletes and edits must reach the
// record it shows or fail. BRENNIC_MODEL_SEQUENCES sets the number of sequences (default 1000);
// BRENNIC_MODEL_SEED runs that one sequence and logs the record-manager calls of each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "db/cursor_model.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/dataset/dataset_error.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::CursorModel;
using test::ModelKey;
using test::ModelRow;

constexpr uint16_t kModelRecordSize = 28;
constexpr int kOpsPerSequence = 40;

int SequenceCount() {
  const char* text = std::getenv("BRENNIC_MODEL_SEQUENCES");
  return text ? std::max(1, std::atoi(text)) : 1000;
}

void CreateModelFile(const String& dir, const String& fileName) {
  using test::SegmentSpec;
  const uint16_t dupMod = engine::kKeyDuplicates | engine::kKeyModifiable;
  test::FileSpecBuilder spec;
  spec.recordLength = kModelRecordSize;
  spec.keys = {{SegmentSpec{5, 4, dupMod, engine::kTypeInteger}, SegmentSpec{9, 4, dupMod, engine::kTypeInteger},
                SegmentSpec{13, 4, dupMod, engine::kTypeInteger}},
               {SegmentSpec{21, 4, dupMod, engine::kTypeZString}},
               {SegmentSpec{1, 4, 0, engine::kTypeInteger}},
               {SegmentSpec{25, 4, dupMod, engine::kTypeZString}, SegmentSpec{13, 4, dupMod, engine::kTypeInteger}}};
  test::CreateTableFiles(dir, fileName,
                         {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"TableId", 1004, 4, 4),
                          test::TabRecord(u"HeadId", 1004, 8, 4), test::TabRecord(u"Seq", 1004, 12, 4),
                          test::TabRecord(u"Amount", 1004, 16, 4), test::TabRecord(u"Name", 1018, 20, 4),
                          test::TabRecord(u"Num", 1018, 24, 4)},
                         spec);
}

// Num is a right-justified number, set up as the table classes set up their number keys.
class ModelTable : public TvqTable {
 public:
  using TvqTable::TvqTable;

 protected:
  void DoCreateFields() override { vqFieldByName(u"Num")->StringRJust = true; }
};

std::string Narrow(const String& s) { return std::string(s.begin(), s.end()); }
String Wide(const std::string& s) { return String(s.begin(), s.end()); }

ModelRow Shown(TvqTable& t) {
  ModelRow row;
  row.id = t.vqFieldByName(u"RecordId")->GetAsInteger();
  row.tableId = t.vqFieldByName(u"TableId")->GetAsInteger();
  row.headId = t.vqFieldByName(u"HeadId")->GetAsInteger();
  row.seq = t.vqFieldByName(u"Seq")->GetAsInteger();
  row.amount = t.vqFieldByName(u"Amount")->GetAsInteger();
  row.name = Narrow(t.vqFieldByName(u"Name")->GetAsString());
  row.num = Narrow(t.vqFieldByName(u"Num")->GetAsString());
  return row;
}

void SetFields(TvqTable& t, const ModelRow& row) {
  t.vqFieldByName(u"RecordId")->SetAsInteger(row.id);
  t.vqFieldByName(u"TableId")->SetAsInteger(row.tableId);
  t.vqFieldByName(u"HeadId")->SetAsInteger(row.headId);
  t.vqFieldByName(u"Seq")->SetAsInteger(row.seq);
  t.vqFieldByName(u"Amount")->SetAsInteger(row.amount);
  t.vqFieldByName(u"Name")->SetAsString(String(row.name.begin(), row.name.end()));
  // As typed: the field right-justifies it.
  t.vqFieldByName(u"Num")->SetAsString(Trim(Wide(row.num)));
}

std::string Describe(const ModelRow& r) {
  std::ostringstream out;
  out << "{id " << r.id << " t" << r.tableId << " h" << r.headId << " s" << r.seq << " a" << r.amount
      << " " << r.name << " n'" << r.num << "' @" << r.pos << "}";
  return out.str();
}

class TableCursorModel : public test::TableTest {};

// One seeded sequence: the walking table, the other writer, the checker and the model.
class Sequence {
 public:
  Sequence(const String& dir, std::function<std::unique_ptr<TvqTable>(const String&)> newTable,
           uint32_t seed, const String& fileName)
      : fRandom(seed) {
    CreateModelFile(dir, fileName);
    walker = newTable(fileName);
    writer = newTable(fileName);
    checker = newTable(fileName);
    master = newTable(fileName);
    walker->Open();
    master->Open();
    master->EnableControls();  // a disabled master holds its moves back from its details
    writer->Open();
    writer->SetIndexNumber(2);
    checker->Open();
    checker->SetIndexNumber(2);
    const int rows = Pick(12, 40);
    for (int i = 0; i < rows; ++i) WriterInsert();
    fSynced = true;
    FirstOp(false);
  }

  ~Sequence() {
    if (walker) walker->SetMasterSource(nullptr);
    for (TvqTable* t : {walker.get(), writer.get(), checker.get(), master.get()}) {
      try {
        if (t->State() != dsBrowse && t->Active()) t->Cancel();
        t->Close();
      } catch (...) {
      }
    }
  }

  // Runs the operations; false (with the log) at the first difference.
  bool Run(int operations, std::string& failure) {
    for (int i = 0; i < operations; ++i) {
      std::string difference;
      try {
        fLog.push_back("(raised inside this call)");
        if (fSpy) fSpy->calls.clear();
        fLog.back() = OneOperation();
        if (fSpy) {
          for (const test::SpiedCall& c : fSpy->calls) {
            fLog.back() += " [" + std::to_string(c.operation) + "/" + std::to_string(c.keyNumber) + "]";
          }
        }
        difference = Check();
      } catch (const Exception& e) {
        difference = "raised " + Narrow(e.Message());
      }
      if (!difference.empty()) {
        std::ostringstream out;
        for (const std::string& line : fLog) out << "  " << line << "\n";
        out << "difference: " << difference;
        failure = out.str();
        return false;
      }
    }
    return true;
  }

  std::unique_ptr<TvqTable> walker, writer, checker, master;
  test::CallSpy* fSpy = nullptr;

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(fRandom); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }

  ModelRow RandomRow() {
    ModelRow row;
    row.id = fNextId++;
    row.tableId = Pick(1, 3);
    row.headId = Pick(1, 4);
    row.seq = Pick(0, 2);
    row.amount = Pick(0, 99);
    row.name = std::string(1, static_cast<char>('A' + Pick(0, 3)));
    row.num = test::RightJustifiedNum(std::to_string(Pick(1, 12)));
    return row;
  }

  // The number as a caller may hand it over: as typed, partly padded, in the field's form, padded
  // in the 12 of a wider field, or with a trailing blank.
  String NumForm(const std::string& stored) {
    const String typed = Trim(Wide(stored));
    switch (Pick(1, 5)) {
      case 1: return typed;
      case 2: return u" " + typed;
      case 3: return Wide(stored);
      case 4: return String(12 - typed.size(), u' ') + typed;
      default: return typed + u" ";
    }
  }

  void Remember(const ModelRow& row) { fHistory[row.id].push_back(row); }

  // --- the model's walker state ---
  const ModelRow* Current() const { return fCurPos ? fModel.ByPos(fCurPos) : nullptr; }
  void LandOn(const ModelRow* row) {
    fBlank = false;
    fCurPos = row ? row->pos : 0;
    if (row) fCurKey = fModel.KeyOf(*row, fModel.index);
    fBufferEmpty = row == nullptr;
  }
  ModelKey CurrentKey() const {
    if (fBlank) return fSeekKey;
    if (const ModelRow* row = Current()) return fModel.KeyOf(*row, fModel.index);
    return fCurKey;
  }

  // --- operations ---
  std::string OneOperation() {
    const int what = Pick(1, 100);
    // While a master drives the walker's range, calls that set the range or the index end the link.
    const bool rangeCall = (what > 27 && what <= 43) || (what > 50 && what <= 53) || (what > 81 && what <= 86) ||
                           (what > 92 && what <= 96);
    if (fLinked && rangeCall) return Unlink();
    if (what > 92 && what <= 96) return LocateOp();
    if (what > 96) return MasterOp();
    if (what <= 14) return NextOp(true);
    if (what <= 22) return NextOp(false);
    if (what <= 25) return FirstOp(true);
    if (what <= 27) return LastOp();
    if (what <= 37) return RangeOp();
    if (what <= 40) return CancelRangeOp();
    if (what <= 43) return IndexOp();
    if (what <= 47) return FilterOp();
    if (what <= 50) return ClientFilterOp();
    if (what <= 53) return FindkeyOp();
    if (what <= 56) return BookmarkOp();
    if (what <= 59) return RefreshOp();
    if (what <= 65) return InsertOp();
    if (what <= 71) return EditOp();
    if (what <= 81) return DeleteOp();
    if (what <= 86) return FindNearestOp();
    return ForeignOp();
  }

  // A read that starts from a record outside the range (one the table wrote there) may end at
  // once: the engine takes the first record failing the range for the range's end.
  bool OutsideRange() const {
    const ModelRow* row = Current();
    return !fBlank && row && fModel.rangeOn && !fModel.InRange(*row);
  }

  std::string NextOp(bool forward) {
    if (OutsideRange()) fSynced = false;
    forward ? walker->Next() : walker->Prior();
    if (fSynced && !(forward ? fEof : fBof)) {
      const ModelKey from = CurrentKey();
      const ModelRow* to = forward ? fModel.VisibleAfter(from) : fModel.VisibleBefore(from);
      (forward ? fBof : fEof) = false;
      if (to) {
        LandOn(to);
      } else {
        (forward ? fEof : fBof) = true;
        // A failed search shows no record; a move that finds none either leaves the table
        // empty, which has both ends.
        if (fBlank) fBof = fEof = true;
        fBufferEmpty = true;
      }
    }
    return forward ? "Next" : "Prior";
  }

  std::string FirstOp(bool log) {
    walker->First();
    fSynced = true;
    const ModelRow* first = fModel.FirstVisible();
    LandOn(first);
    fBof = true;
    fEof = first == nullptr;
    return log ? "First" : "";
  }

  std::string LastOp() {
    walker->Last();
    fSynced = true;
    const ModelRow* last = fModel.LastVisible();
    LandOn(last);
    fEof = true;
    fBof = last == nullptr;
    return "Last";
  }

  // A positioning call or the table's own write: it stands on the record as stored and reads on
  // afresh.
  void SettleOn(const ModelRow* row) {
    fSynced = true;
    LandOn(row);
    fBof = fEof = false;
  }

  // The values of a stored row, or, missPercent of the time, of a row that may exist nowhere.
  ModelRow Probe(int missPercent) {
    if (fModel.rows.empty() || Chance(missPercent)) {
      ModelRow probe = RandomRow();
      --fNextId;  // no record gets it
      return probe;
    }
    return fModel.rows[Pick(0, static_cast<int>(fModel.rows.size()) - 1)];
  }

  // A range of one of the forms the tables use, then a move (a first read must start at the
  // range, whichever way it goes).
  std::string RangeOp() {
    std::vector<Variant> start, end;
    std::ostringstream text;
    fModel.rangeLow.clear();
    fModel.rangeHigh.clear();
    if (fModel.index == 0) {
      const int t = Pick(1, 3), h = Pick(1, 4), form = Pick(1, 5);
      if (form == 1) {
        start = end = {Variant::Integer(t)};
        fModel.rangeLow = fModel.rangeHigh = {t};
      } else if (form == 2) {
        start = end = {Variant::Integer(t), Variant::Integer(h)};
        fModel.rangeLow = fModel.rangeHigh = {t, h};
      } else if (form == 3) {
        const int h2 = Pick(h, 4);
        start = {Variant::Integer(t), Variant::Integer(h)};
        end = {Variant::Integer(t), Variant::Integer(h2)};
        fModel.rangeLow = {t, h};
        fModel.rangeHigh = {t, h2};
      } else if (form == 4) {
        const int t2 = Pick(t, 3);
        start = {Variant::Integer(t)};
        end = {Variant::Integer(t2)};
        fModel.rangeLow = {t};
        fModel.rangeHigh = {t2};
      } else {
        const int s = Pick(0, 2), s2 = Pick(s, 2);
        start = {Variant::Integer(t), Variant::Integer(h), Variant::Integer(s)};
        end = {Variant::Integer(t), Variant::Integer(h), Variant::Integer(s2)};
        fModel.rangeLow = {t, h, s};
        fModel.rangeHigh = {t, h, s2};
      }
    } else if (fModel.index == test::kNumKey) {
      const int a = Pick(1, 12), b = Pick(a, 12);
      fModel.nameLow = test::RightJustifiedNum(std::to_string(a));
      fModel.nameHigh = test::RightJustifiedNum(std::to_string(b));
      start = {Variant::Str(NumForm(fModel.nameLow))};
      end = {Variant::Str(NumForm(fModel.nameHigh))};
    } else if (fModel.index == 1) {
      const char a = static_cast<char>('A' + Pick(0, 3)), b = static_cast<char>(a + Pick(0, 'D' - a));
      fModel.nameLow = std::string(1, a);
      fModel.nameHigh = std::string(1, b);
      start = {Variant::Str(String(1, a))};
      end = {Variant::Str(String(1, b))};
    } else {
      const int low = Pick(1, fNextId), high = Pick(low, fNextId);
      start = {Variant::Integer(low)};
      end = {Variant::Integer(high)};
      fModel.rangeLow = {low};
      fModel.rangeHigh = {high};
    }
    fModel.rangeOn = true;
    walker->SetRange(start, end);
    for (const auto* list : {&fModel.rangeLow, &fModel.rangeHigh}) {
      for (int64_t v : *list) text << v << " ";
    }
    const int move = Pick(1, 4);
    const std::string range = "SetRange[" + text.str() + fModel.nameLow + fModel.nameHigh + "] then ";
    if (move == 1) return range + FirstOp(true);
    if (move == 2) return range + LastOp();
    // A first Next or Prior after the range reads from its start or its end.
    const bool forward = move == 3;
    forward ? walker->Next() : walker->Prior();
    fSynced = true;
    const ModelRow* to = forward ? fModel.FirstVisible() : fModel.LastVisible();
    LandOn(to);
    fBof = fEof = !to;
    if (to) (forward ? fEof : fBof) = false;
    return range + (forward ? "Next" : "Prior");
  }

  std::string CancelRangeOp() {
    walker->CancelRange();
    fModel.rangeOn = false;
    return "CancelRange";
  }

  // Tables have their controls disabled (no grid): an index change does not refresh, the record
  // stays and the next move reads on from it in the new order.
  std::string IndexOp() {
    const int index = (fModel.index + Pick(1, test::kModelKeyCount - 1)) % test::kModelKeyCount;
    walker->SetIndexNumber(index);
    fModel.index = index;
    fModel.rangeOn = false;
    if (!fSynced) return "SetIndexNumber " + std::to_string(index) + " then " + FirstOp(true);
    if (fBlank) {
      // The key starts at the new index's beginning.
      fSeekKey = ModelKey{};
      fSeekKey.numbers = {INT32_MIN, INT32_MIN, INT32_MIN};
    } else if (const ModelRow* row = Current()) {
      fCurKey = fModel.KeyOf(*row, index);
    }
    return "SetIndexNumber " + std::to_string(index);
  }

  // A refresh: first the client filter on the record read again (a record it drops moves on
  // with Next, which does nothing at the end, else to the last record), then the range and the
  // conditions (a record outside moves on, else back, else to the first).
  void ExpectRefreshed() {
    if (OutsideRange()) {
      fSynced = false;
      return;
    }
    const ModelRow* row = Current();
    if (!row && !fBlank) {
      // Nothing shown: the read starts where the last read that found nothing left the key.
      fSynced = false;
      return;
    }
    if (row && !fModel.PassesClientFilter(*row)) {
      const ModelRow* to = fEof ? nullptr : fModel.VisibleAfter(CurrentKey());
      row = to ? to : fModel.LastVisible();
    }
    if (row && !fModel.Visible(*row)) row = fModel.RefreshLanding(fModel.KeyOf(*row, fModel.index));
    LandOn(row);
    fBof = fEof = row == nullptr;
  }

  std::string FilterOp() {
    if (fModel.amountAtLeast) {
      walker->ClearFilter();
      fModel.amountAtLeast.reset();
      return "ClearFilter";
    }
    const int threshold = Pick(0, 99);
    walker->Filter(walker->vqFieldByName(u"Amount"), int32_t{threshold}, GeEq, false);
    fModel.amountAtLeast = threshold;
    const std::string text = "Filter Amount>=" + std::to_string(threshold);
    if (!fSynced || fBlank || !Current() || fBufferEmpty) {
      walker->SetFiltered(true);
      return text + " then " + FirstOp(true);
    }
    walker->SetFiltered(true);
    ExpectRefreshed();
    return text;
  }

  std::string ClientFilterOp() {
    fModel.rejectNameC = !fModel.rejectNameC;
    if (fModel.rejectNameC) {
      walker->SetOnFilterRecord([](DataSetCore& d, bool& accept) {
        accept = static_cast<TvqTable&>(d).vqFieldByName(u"Name")->GetAsString() != u"C";
      });
    } else {
      walker->SetOnFilterRecord(nullptr);
    }
    return fModel.rejectNameC ? "OnFilterRecord (not C)" : "OnFilterRecord off";
  }

  std::string FindkeyOp() {
    std::vector<Variant> values;
    ModelKey key;
    const ModelRow probe = Probe(25);
    if (fModel.index == 0) {
      values = {Variant::Integer(probe.tableId), Variant::Integer(probe.headId), Variant::Integer(probe.seq)};
    } else if (fModel.index == 1) {
      values = {Variant::Str(String(probe.name.begin(), probe.name.end()))};
    } else if (fModel.index == test::kNumKey) {
      values = {Variant::Str(NumForm(probe.num)), Variant::Integer(probe.seq)};
    } else {
      values = {Variant::Integer(probe.id)};
    }
    key = fModel.KeyOf(probe, fModel.index);
    key.pos = 0;
    const bool found = walker->Findkey(values);
    fModel.rangeOn = false;
    const ModelRow* match = nullptr;
    for (const ModelRow& row : fModel.rows) {
      ModelKey k = fModel.KeyOf(row, fModel.index);
      k.pos = 0;
      if (fModel.Compare(k, key, fModel.index) == 0 && (!match || row.pos < match->pos)) match = &row;
    }
    std::string text = "Findkey " + Describe(probe) + (found ? " found" : " not found");
    if (found != (match != nullptr)) {
      fMismatch = "Findkey answered " + std::to_string(found);
      return text;
    }
    if (match) {
      SettleOn(match);
    } else if (fSynced) {
      fBlank = true;
      fCurPos = 0;
      fSeekKey = key;
      fBufferEmpty = true;
    }
    return text;
  }

  // FindNearest on the first field of the current index, where no condition holds rows back: it
  // ends any range, stands on the first row at or after the value (Greater) or the last at or
  // before it, and when there is none shows no record at that end of the table.
  std::string FindNearestOp() {
    if (fModel.amountAtLeast || fModel.rejectNameC) return FindkeyOp();
    const bool greater = Chance(50);
    const ModelRow probe = Probe(40);
    const int64_t fill = greater ? test::kLowest : test::kHighest;
    Variant value;
    ModelKey key;
    if (fModel.index == 0) {
      value = Variant::Integer(probe.tableId);
      key.numbers = {probe.tableId, fill, fill};
    } else if (fModel.index == test::kNameKey) {
      value = Variant::Str(Wide(probe.name));
      key.text = probe.name;
    } else if (fModel.index == 2) {
      value = Variant::Integer(probe.id);
      key.numbers = {probe.id};
    } else {
      value = Variant::Str(NumForm(probe.num));
      key.text = probe.num;
      key.numbers = {fill};
    }
    key.pos = greater ? 0 : UINT32_MAX;
    const bool found = walker->FindNearest({value}, greater);
    fModel.rangeOn = false;
    const ModelRow* to = greater ? fModel.VisibleAfter(key) : fModel.VisibleBefore(key);
    const bool same = to && (fModel.index == 0                ? to->tableId == probe.tableId
                             : fModel.index == test::kNameKey ? to->name == probe.name
                             : fModel.index == 2              ? to->id == probe.id
                                                              : to->num == probe.num);
    std::string text = std::string("FindNearest ") + (greater ? "> " : "< ") + Describe(probe) +
                       (found ? " found" : " not found");
    if (found != same) fMismatch = "FindNearest answered " + std::to_string(found);
    if (to) {
      SettleOn(to);
      return text;
    }
    fSynced = true;
    fBlank = true;
    fCurPos = 0;
    fSeekKey = key;
    fBufferEmpty = true;
    fBof = !greater;
    fEof = greater;
    return text + " (no row)";
  }

  std::string BookmarkOp() {
    if (Chance(50) && fSynced && !fBlank && Current()) {
      fBookmarks.push_back(walker->GetBookmark());
      return "GetBookmark";
    }
    std::vector<uint32_t> usable;
    for (uint32_t b : fBookmarks) {
      const ModelRow* row = fModel.ByPos(b);
      if (row && fModel.Visible(*row)) usable.push_back(b);
    }
    if (usable.empty()) return "no bookmark";
    const uint32_t b = usable[Pick(0, static_cast<int>(usable.size()) - 1)];
    walker->GotoBookmark(b);
    SettleOn(fModel.ByPos(b));
    return "GotoBookmark @" + std::to_string(b);
  }

  std::string RefreshOp() {
    walker->Refresh();
    if (fSynced && fBlank) {
      LandOn(fModel.RefreshLanding(fSeekKey));
      fBof = fEof = Current() == nullptr;
    } else if (fSynced) {
      ExpectRefreshed();
    }
    return "Refresh";
  }

  std::string InsertOp() {
    ModelRow row = RandomRow();
    const bool append = Chance(30), cancel = Chance(15);
    const uint32_t before = fCurPos;
    append ? walker->Append() : walker->Insert();
    SetFields(*walker, row);
    const std::string text = std::string(append ? "Append " : "Insert ") + Describe(row);
    if (cancel) {
      walker->Cancel();
      --fNextId;
      if (fSynced && !fBlank && before) {
        LandOn(fModel.ByPos(before));
        fBof = fEof = false;
      } else {
        fSynced = false;  // nothing to go back to: where it lands is not modelled
      }
      return text + " cancelled";
    }
    walker->Post();
    row.pos = walker->GetBookmark();
    fModel.rows.push_back(row);
    Remember(row);
    SettleOn(fModel.ByPos(row.pos));
    return text;
  }

  // The walker's own edit of the record it shows; it must reach that record as stored or fail.
  std::string EditOp() {
    if (fBlank && fSynced) return EditAfterAMiss();
    if (fBlank || walker->IsEmpty() || (fSynced && !Current())) return "no edit";
    const ModelRow shown = Shown(*walker);
    const uint32_t pos = walker->GetBookmark();
    if (shown.id == 0) return "no edit";
    const int field = Pick(1, 5);
    const int value = field == 4   ? Pick(0, 3)
                      : field == 5 ? Pick(1, 12)
                                   : Pick(field == 1 ? 0 : 1, field == 1 ? 99 : 4);
    const bool cancel = Chance(15);
    std::string text = "Edit id " + std::to_string(shown.id) + " field " + std::to_string(field) + "=" +
                       std::to_string(value) + (cancel ? " cancelled" : "");
    const ModelRow* stored = fModel.ByPos(pos);
    try {
      walker->Edit();
      TvqField* target = walker->vqFieldByName(field == 1   ? u"Amount"
                                               : field == 2 ? u"HeadId"
                                               : field == 3 ? u"Seq"
                                               : field == 4 ? u"Name"
                                                            : u"Num");
      if (field == 4) {
        target->SetAsString(String(1, static_cast<char16_t>(u'A' + value)));
      } else if (field == 5) {
        target->SetAsString(NumForm(test::RightJustifiedNum(std::to_string(value))));
      } else {
        target->SetAsInteger(value);
      }
      cancel ? walker->Cancel() : walker->Post();
    } catch (const Exception& e) {
      if (walker->State() != dsBrowse) walker->Cancel();
      if (stored) fMismatch = "edit of a stored record failed: " + Narrow(e.Message());
      fSynced = false;
      return text + " failed";
    }
    if (!stored) {
      if (!cancel) fMismatch = "edit of a record that is gone did not fail";
      fSynced = false;
      return text;
    }
    if (!cancel) {
      ModelRow& row = *fModel.ByPos(pos);
      if (field == 1) row.amount = value;
      if (field == 2) row.headId = value;
      if (field == 3) row.seq = value;
      if (field == 4) row.name = std::string(1, static_cast<char>('A' + value));
      if (field == 5) row.num = test::RightJustifiedNum(std::to_string(value));
      Remember(row);
    }
    SettleOn(fModel.ByPos(pos));
    return text;
  }

  // After a search that found nothing the table shows no record: an edit inserts, and where
  // the cancelled insert leaves the table is not modelled.
  std::string EditAfterAMiss() {
    if (!walker->IsEmpty()) {
      fMismatch = "a search that found nothing left a record to edit";
      return "Edit after a miss";
    }
    walker->Edit();
    if (walker->State() != dsInsert) fMismatch = "an edit after a search that found nothing edits a record";
    walker->Cancel();
    fSynced = false;
    return "Edit after a miss (inserts, cancelled)";
  }

  std::string DeleteAfterAMiss() {
    try {
      walker->Delete();
    } catch (const EDatabaseError&) {
      return "Delete after a miss (refused)";
    }
    fMismatch = "a delete after a search that found nothing did not fail";
    return "Delete after a miss";
  }

  std::string DeleteOp() {
    if (fBlank && fSynced) return DeleteAfterAMiss();
    if (fBlank || walker->IsEmpty() || (fSynced && !Current())) return "no delete";
    const ModelRow shown = Shown(*walker);
    const uint32_t pos = walker->GetBookmark();
    if (shown.id == 0) return "no delete";
    const ModelRow* stored = fModel.ByPos(pos);
    const ModelKey key = stored ? fModel.KeyOf(*stored, fModel.index) : fCurKey;
    const bool outside = stored && fModel.rangeOn && !fModel.InRange(*stored);
    // Shown inside the view but stored outside it: another object moved it after the read.
    const auto inView = [this](const ModelRow& row) {
      return fModel.InRange(row) && fModel.PassesConditions(row);
    };
    const bool movedOut = stored && inView(shown) && !inView(*stored);
    const std::string text = "Delete id " + std::to_string(shown.id) + " @" + std::to_string(pos);
    try {
      walker->Delete();
    } catch (const Exception& e) {
      if (stored && !movedOut) fMismatch = "delete of a stored record failed: " + Narrow(e.Message());
      fSynced = false;
      return text + " failed";
    }
    if (!stored) {
      fMismatch = "delete of a record that is gone did not fail";
      fSynced = false;
      return text;
    }
    if (movedOut) {
      fMismatch = "delete of a record another object moved out of the view did not fail";
      fSynced = false;
      return text;
    }
    fModel.RemovePos(pos);
    fSynced = !outside;
    const ModelRow* to = fModel.RefreshLanding(key);
    LandOn(to);
    if (!to) fCurKey = key;
    fBof = fEof = to == nullptr;
    return text;
  }

  void WriterInsert() {
    ModelRow row = RandomRow();
    writer->Insert();
    SetFields(*writer, row);
    writer->Post();
    row.pos = writer->GetBookmark();
    fModel.rows.push_back(row);
    Remember(row);
  }

  // Locate searches on the index its fields name, ignoring the range and the conditions. A
  // search that finds nothing shows no record; on another index than the current one it goes
  // back to the record shown before.
  std::string LocateOp() {
    const int by = Pick(1, 3);  // 1 RecordId, 2 TableId and HeadId, 3 Num
    const ModelRow probe = Probe(20);
    const bool found =
        by == 1   ? walker->Locate(u"RecordId", {Variant::Integer(probe.id)})
        : by == 2 ? walker->Locate(u"TableId;HeadId", {Variant::Integer(probe.tableId), Variant::Integer(probe.headId)})
                  : walker->Locate(u"Num", {Variant::Str(NumForm(probe.num))});
    const ModelRow* match = nullptr;
    for (const ModelRow& row : fModel.rows) {
      const bool same = by == 1   ? row.id == probe.id
                        : by == 2 ? row.tableId == probe.tableId && row.headId == probe.headId
                                  : row.num == probe.num;
      if (!same) continue;
      const int onIndex = by == 1 ? 2 : by == 2 ? 0 : test::kNumKey;
      if (!match || fModel.Compare(fModel.KeyOf(row, onIndex), fModel.KeyOf(*match, onIndex), onIndex) < 0) {
        match = &row;
      }
    }
    const std::string text = std::string("Locate ") + (by == 1 ? "RecordId " : by == 2 ? "TableId;HeadId " : "Num ") + Describe(probe) +
                             (found ? " found" : " not found");
    const int chosen = by == 1 ? 2 : by == 2 ? 0 : test::kNumKey;
    if (found != (match != nullptr)) {
      fMismatch = "Locate answered " + std::to_string(found);
    } else if (match) {
      SettleOn(match);
    } else if (chosen != fModel.index) {
      LocateMissOnAnotherIndex();
    } else {
      LocateMissOnTheCurrentIndex(probe, by);
    }
    return text;
  }

  // The walker goes back to the record it showed; with none in its buffer it stays where the
  // search left it, which is not modelled.
  void LocateMissOnAnotherIndex() {
    const ModelRow* before = Current();
    if (!fSynced || fBlank || !before || fBufferEmpty) {
      fSynced = false;
      return;
    }
    SettleOn(before);
  }

  // No record, the ends as they were; the next move reads on from the key sought, as after a
  // Findkey that misses. A range Locate leaves standing may end that read at once when the key
  // is below it: not modelled.
  void LocateMissOnTheCurrentIndex(const ModelRow& probe, int by) {
    ModelKey sought;
    if (by == 1) sought.numbers = {probe.id};
    if (by == 2) sought.numbers = {probe.tableId, probe.headId, 0};  // the key's rest is zeroed
    if (by == 3) {
      sought.text = probe.num;
      sought.numbers = {0};
    }
    if (fModel.rangeOn) fSynced = false;
    fBlank = true;
    fCurPos = 0;
    fSeekKey = sought;
    fBufferEmpty = true;
  }

  // The walker follows a master on the same file: its range is the master's TableId and HeadId on
  // index 0, and it stands on its first record after every move of the master that changes them.
  std::string MasterOp() {
    if (fLinked && Chance(30)) return Unlink();
    std::string text;
    if (!fLinked) {
      if (fModel.rows.empty()) return "no master";
      walker->SetIndexNumber(0);
      if (fModel.index != 0) fModel.rangeOn = false;  // a new index cancels the range
      fModel.index = 0;
      if (const ModelRow* row = Current()) fCurKey = fModel.KeyOf(*row, 0);
      master->First();
      walker->SetMasterFields(u"TableId;HeadId");
      walker->SetMasterSource(master.get());
      fLinked = true;
      text = "link to master";
    } else {
      if (master->Eof()) return "master at its end";
      master->Next();
      if (master->Eof()) return "master Next at its end";
      text = "master Next";
    }
    const int32_t t = master->vqFieldByName(u"TableId")->GetAsInteger();
    const int32_t h = master->vqFieldByName(u"HeadId")->GetAsInteger();
    text += " (" + std::to_string(t) + "," + std::to_string(h) + ")";
    if (fModel.rangeOn && fModel.rangeLow == std::vector<int64_t>{t, h} && fModel.rangeHigh == fModel.rangeLow) {
      return text + " same head";
    }
    fModel.rangeOn = true;
    fModel.rangeLow = fModel.rangeHigh = {t, h};
    fSynced = true;
    const ModelRow* first = fModel.FirstVisible();
    LandOn(first);
    fBof = true;
    fEof = first == nullptr;
    return text;
  }

  std::string Unlink() {
    walker->SetMasterSource(nullptr);
    fLinked = false;
    fModel.rangeOn = false;
    return "unlink from master";
  }

  // The second table object changes the file behind the walker's back.
  std::string ForeignOp() {
    const int what = Pick(1, 4);
    if (what == 4) return ForeignMoveOutOfRange();
    if (what == 1 || fModel.rows.empty()) {
      WriterInsert();
      fSynced = false;
      return "other object inserts " + Describe(fModel.rows.back());
    }
    ModelRow& row = fModel.rows[Pick(0, static_cast<int>(fModel.rows.size()) - 1)];
    if (!writer->Findkey({Variant::Integer(row.id)})) {
      fMismatch = "other object cannot find id " + std::to_string(row.id);
      return "other object Findkey";
    }
    fSynced = false;
    if (what == 2) {
      const std::string text = "other object deletes " + Describe(row);
      writer->Delete();
      fModel.RemovePos(row.pos);
      return text;
    }
    writer->Edit();
    row.headId = Pick(1, 4);
    row.amount = Pick(0, 99);
    writer->vqFieldByName(u"HeadId")->SetAsInteger(row.headId);
    writer->vqFieldByName(u"Amount")->SetAsInteger(row.amount);
    writer->Post();
    Remember(row);
    return "other object edits " + Describe(row);
  }

  // The other object moves the record the walker shows out of the walker's range (a table id
  // or a name no range reaches), behind the walker's read-ahead.
  std::string ForeignMoveOutOfRange() {
    if (fBlank || walker->IsEmpty() || !fModel.rangeOn || fModel.index == 2) return "no move out";
    const int32_t id = Shown(*walker).id;
    ModelRow* row = nullptr;
    for (ModelRow& r : fModel.rows) {
      if (r.id == id) row = &r;
    }
    if (row == nullptr) return "no move out";
    if (!writer->Findkey({Variant::Integer(id)})) {
      fMismatch = "other object cannot find id " + std::to_string(id);
      return "other object Findkey";
    }
    fSynced = false;
    writer->Edit();
    if (fModel.index == 0) {
      row->tableId = 4;
      writer->vqFieldByName(u"TableId")->SetAsInteger(row->tableId);
    } else if (fModel.index == test::kNumKey) {
      row->num = test::RightJustifiedNum("99");
      writer->vqFieldByName(u"Num")->SetAsString(u"99");
    } else {
      row->name = "E";
      writer->vqFieldByName(u"Name")->SetAsString(u"E");
    }
    writer->Post();
    Remember(*row);
    return "other object moves out of the range " + Describe(*row);
  }

  // --- the comparison ---
  std::string Check() {
    if (!fMismatch.empty()) return fMismatch;
    std::vector<ModelRow> stored;
    checker->First();
    while (!checker->Eof()) {
      ModelRow row = Shown(*checker);
      row.pos = checker->GetBookmark();
      stored.push_back(row);
      checker->Next();
    }
    std::vector<ModelRow> expected = fModel.rows;
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.id < b.id; });
    if (stored != expected) {
      std::ostringstream out;
      out << "the file holds";
      for (auto& r : stored) out << " " << Describe(r);
      out << "\n  the model holds";
      for (auto& r : expected) out << " " << Describe(r);
      return out.str();
    }
    if (walker->State() != dsBrowse) return "walker not in browse state";
    const bool hasRecord = !walker->IsEmpty();
    const ModelRow shown = hasRecord ? Shown(*walker) : ModelRow{};
    if (!fSynced) {
      if (shown.id == 0) return std::string();
      for (const ModelRow& version : fHistory[shown.id]) {
        ModelRow v = version;
        v.pos = 0;
        if (v == shown) return std::string();
      }
      return "the walker shows a record that never was: " + Describe(shown);
    }
    std::ostringstream out;
    if (walker->Bof() != fBof || walker->Eof() != fEof) {
      out << "ends: Bof " << walker->Bof() << " Eof " << walker->Eof() << ", model Bof " << fBof << " Eof "
          << fEof << "\n";
    }
    if (fBlank) {
      if (hasRecord) out << "a failed search left the table on a record\n";
      if (shown.id != 0) out << "a failed search left " << Describe(shown) << " showing\n";
    } else if (const ModelRow* row = Current()) {
      ModelRow s = shown;
      s.pos = walker->GetBookmark();
      if (!(s == *row)) out << "the walker shows " << Describe(s) << ", the model " << Describe(*row) << "\n";
    }
    return out.str();
  }

  std::mt19937 fRandom;
  CursorModel fModel;
  std::map<int32_t, std::vector<ModelRow>> fHistory;
  std::vector<std::string> fLog;
  std::vector<uint32_t> fBookmarks;
  std::string fMismatch;
  int32_t fNextId = 1;
  bool fLinked = false;
  bool fSynced = true, fBlank = false, fBof = true, fEof = true, fBufferEmpty = true;
  uint32_t fCurPos = 0;
  ModelKey fCurKey, fSeekKey;
};

TEST_F(TableCursorModel, RandomSequencesKeepTheTableAndTheFileInStepWithTheModel) {
  const char* only = std::getenv("BRENNIC_MODEL_SEED");
  const int sequences = only ? 1 : SequenceCount();
  std::unique_ptr<test::CallSpy> spy;
  if (only) spy = std::make_unique<test::CallSpy>();
  int failures = 0;
  for (int n = 0; n < sequences && failures < 3; ++n) {
    const uint32_t seed = only ? static_cast<uint32_t>(std::atoi(only)) : 1000 + static_cast<uint32_t>(n);
    const String fileName = u"M" + IntToStr(n) + u".DAT";
    std::string failure;
    bool passed = false;
    try {
      const auto newTable = [this](const String& f) -> std::unique_ptr<TvqTable> {
        auto table = std::make_unique<ModelTable>(&db);
        table->SetTableName(f);
        return table;
      };
      Sequence sequence(Dir(), newTable, seed, fileName);
      sequence.fSpy = spy.get();
      passed = sequence.Run(kOpsPerSequence, failure);
    } catch (const Exception& e) {
      failure = "raised " + Narrow(e.Message());
    }
    if (!passed) {
      ++failures;
      ADD_FAILURE() << "seed " << seed << ":\n" << failure;
    }
  }
}

}  // namespace
}  // namespace brennic
