// The company's memos: the pages of (TableId, TableRecordId, MiscId) in the memo table, written,
// read, counted, copied and deleted for the table classes of every module.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_fields.h"
#include "companydb/setting_rows.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "foundation/zip_memo_list.h"
#include "platform/string_functions.h"
#include "records/keys/control_keys.h"
#include "tables/ge/ge_memo_table.h"

namespace brennic {
namespace {

// PERSISTENT: the longest page SaveGeMemo writes, in UTF-16 units.
constexpr uint16_t kMemoPageSize = 2000;
// PERSISTENT: control number "SO-VQPOSMEMOUNIQUEID".
constexpr int32_t kMemoUniqueIdCounter = 25088;
// Orders the rows by TableId, TableRecordId, MiscId and PageId. FindPage needs all four parts; the
// ranges below use the first two or three.
constexpr int32_t kMemoIndex = 1;

// The one place where a page's text meets its stored form, so that only this changes should the
// stored memos turn out to be in another encoding than the record texts.
String PageText(TvqTable& memo) { return memo.MemoField()->GetAsString(); }
void SetPageText(TvqTable& memo, const String& text) { memo.MemoField()->SetAsString(text); }

TvqField& MemoField(TvqTable& memo, const char16_t* name) { return *memo.vqFieldByName(name); }

// The memo table of a database: the object's own, or a temporary one on another database that
// goes with this holder.
class MemoTableOf {
 public:
  // Null and the object itself both give the shared table, whose cursor, index and range other
  // callers use too. For another database the holder owns the table, so it must be kept in a named
  // variable for as long as the table is used.
  MemoTableOf(TvqDefaultDatabase& self, TvqDatabase* yourDatabase) {
    if (yourDatabase == nullptr || yourDatabase == &self) {
      fTable = &tables::GeMemoTable(self);
    } else {
      fOwned = std::make_unique<TTableGEMemo>();
      fOwned->SetBoolProp(tbpDoNotCalcFields, true);
      fOwned->SetDatabase(yourDatabase);
      fTable = fOwned.get();
    }
    // The shared table may be closed or left on another index by an earlier user, so both are put
    // right here before any search or range.
    if (!fTable->Active()) fTable->Open();
    if (fTable->IndexNumber() != kMemoIndex) fTable->SetIndexNumber(kMemoIndex);
  }
  TvqTable& operator*() const { return *fTable; }
  TvqTable* operator->() const { return fTable; }

 private:
  std::unique_ptr<TTableGEMemo> fOwned;
  TvqTable* fTable = nullptr;
};

// Call after Insert or Edit and before Post: the four fields together are the key by which
// FindPage finds the row again.
void SetKeyFields(TvqTable& memo, int32_t tableId, int32_t recordId, int32_t miscId,
                  int32_t pageId) {
  MemoField(memo, u"TableId").SetAsInteger(tableId);
  MemoField(memo, u"TableRecordId").SetAsInteger(recordId);
  MemoField(memo, u"MiscId").SetAsInteger(miscId);
  MemoField(memo, u"PageId").SetAsInteger(pageId);
}

// An exact search on all four parts: -1 is no wildcard here. On success the table stands on the
// page, ready to be read, edited or deleted.
bool FindPage(TvqTable& memo, int32_t tableId, int32_t recordId, int32_t miscId, int32_t pageId) {
  if (memo.IndexNumber() != kMemoIndex) memo.SetIndexNumber(kMemoIndex);
  return memo.Findkey({Int(tableId), Int(recordId), Int(miscId), Int(pageId)});
}

// Runs write on the table with every change posted or, on error, the pending edit or insert
// cancelled, so the shared table object is left browsing.
template <class Write>
void WriteRow(TvqTable& memo, Write write) {
  try {
    write();
  } catch (...) {
    memo.Cancel();
    throw;
  }
}

}  // namespace

// Replaces the whole memo in one transaction, so an error while writing brings the old pages back.
// DeleteGeMemo starts InOneTransaction again inside this one, so that helper has to accept
// nesting.
void TvqDefaultDatabase::SaveGeMemo(int32_t tableId, int32_t recordId, int32_t miscId,
                                    const String& memoText, const String& memoName,
                                    int32_t action) {
  InOneTransaction(*this, [&] {
    // All old pages go first. If a memo of three pages were overwritten by a text of one, pages 1
    // and 2 would remain and LoadGeMemo would add them to the new text. An empty text ends here,
    // as a plain delete.
    DeleteGeMemo(tableId, recordId, this, miscId, -1);
    if (memoText.empty()) return;
    TZipMemoList pages;
    pages.Add(memoText, kMemoPageSize);
    // The temporary holder may go at once: for the object itself it owns nothing, and the
    // reference is to the shared table.
    TvqTable& memo = *MemoTableOf(*this, this);
    // Pages are numbered from 0 without gaps, which LoadGeMemo counts on. Action and name are
    // repeated on each page.
    for (int page = 0; page < pages.Count(); ++page) {
      WriteRow(memo, [&] {
        memo.Insert();
        SetKeyFields(memo, tableId, recordId, miscId, page);
        MemoField(memo, u"Action").SetAsInteger(action);
        MemoField(memo, u"MemoName").SetAsString(memoName);
        SetPageText(memo, pages.GetItems(page));
        memo.Post();
      });
    }
  });
}

// Joins pages 0 to count - 1 with nothing between them. This fits memos whose pages run without
// gaps: with only pages 0 and 2 the count is 2, page 1 reads as empty and page 2 is not reached.
String TvqDefaultDatabase::LoadGeMemo(int32_t tableId, int32_t recordId, int32_t miscId) {
  String text;
  const int32_t count = GeMemoCount(tableId, recordId, miscId);
  for (int32_t page = 0; page < count; ++page) text += GetGeMemo(tableId, recordId, miscId, page);
  return text;
}

// Writes one page and leaves the others alone; unlike SaveGeMemo it does not split a long text.
void TvqDefaultDatabase::InsertUpdateGeMemo(int32_t tableId, int32_t tableRecordId,
                                            int32_t miscId, int32_t pageId,
                                            const String& memoText, const String& memoName,
                                            int32_t action, TvqDatabase* yourDatabase) {
  MemoTableOf holder(*this, yourDatabase);
  TvqTable& memo = *holder;
  const bool found = FindPage(memo, tableId, tableRecordId, miscId, pageId);
  // Trimmed only for this test; the text is stored with its spaces. A text of blanks deletes the
  // page, or does nothing when there is none.
  if (Trim(memoText).empty()) {
    if (found) memo.Delete();
    return;
  }
  WriteRow(memo, [&] {
    if (found) {
      memo.Edit();
    } else {
      memo.Insert();
      SetKeyFields(memo, tableId, tableRecordId, miscId, pageId);
    }
    MemoField(memo, u"Action").SetAsInteger(action);
    MemoField(memo, u"MemoName").SetAsString(memoName);
    // Stored pages end in a line break: "abc" becomes "abc\r\n", while "abc\n" stays as it is. The
    // test above has ruled out an empty text, so back() has a character to look at.
    SetPageText(memo, memoText.back() == u'\n' ? memoText : memoText + u"\r\n");
    memo.Post();
  });
}

void TvqDefaultDatabase::InsertUpdateGeMemo(int32_t tableId, int32_t tableRecordId,
                                            int32_t miscId, int32_t pageId,
                                            const String& memoText, int32_t action,
                                            TvqDatabase* yourDatabase) {
  // The empty name is written too, so updating a page this way clears the MemoName it had.
  InsertUpdateGeMemo(tableId, tableRecordId, miscId, pageId, memoText, String(), action,
                     yourDatabase);
}

// A miscId of -1 takes all kinds of the record, whatever pageId says; a pageId of -1 takes all
// pages of the one kind.
void TvqDefaultDatabase::DeleteGeMemo(int32_t tableId, int32_t tableRecordId,
                                      TvqDatabase* yourDatabase, int32_t miscId, int32_t pageId) {
  MemoTableOf holder(*this, yourDatabase);
  TvqTable& memo = *holder;
  // The transaction belongs to the database the table is on, which is not this object when
  // yourDatabase is another one.
  InOneTransaction(*memo.Database(), [&] {
    if (miscId != -1 && pageId != -1) {
      if (FindPage(memo, tableId, tableRecordId, miscId, pageId)) memo.Delete();
      return;
    }
    if (miscId == -1) {
      memo.SetRange({Int(tableId), Int(tableRecordId)});
    } else {
      memo.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
    }
    try {
      // The loop has no Next: it relies on Delete leaving the cursor on the following row, and a
      // Next would skip every other page.
      memo.First();
      while (!memo.Eof()) memo.Delete();
    } catch (...) {
      // The range is dropped on both ways out, because the table may be the shared one.
      memo.CancelRange();
      throw;
    }
    memo.CancelRange();
  });
}

String TvqDefaultDatabase::GetGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                     int32_t pageId, String& memoName) {
  TvqTable& memo = *MemoTableOf(*this, this);
  if (!FindPage(memo, tableId, tableRecordId, miscId, pageId)) {
    // Cleared so that a name left in the caller's variable is not taken for that of a missing
    // page.
    memoName.clear();
    return String();
  }
  memoName = MemoField(memo, u"MemoName").GetAsString();
  return PageText(memo);
}

String TvqDefaultDatabase::GetGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                     int32_t pageId) {
  String unused;
  return GetGeMemo(tableId, tableRecordId, miscId, pageId, unused);
}

// With a pageId of 0 or more, answers that page only if it has the wanted action. With a negative
// one, all pages of the kind with that action are joined, a blank line between them: "A" and "B"
// give "A\n\nB".
String TvqDefaultDatabase::GetGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                     int32_t pageId, TComboBox_GEMemoAction action) {
  TvqTable& memo = *MemoTableOf(*this, this);
  const int32_t wanted = static_cast<int32_t>(action);
  if (pageId >= 0) {
    if (!FindPage(memo, tableId, tableRecordId, miscId, pageId)) return String();
    return MemoField(memo, u"Action").GetAsInteger() == wanted ? PageText(memo) : String();
  }
  String text;
  memo.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
  for (memo.First(); !memo.Eof(); memo.Next()) {
    if (MemoField(memo, u"Action").GetAsInteger() != wanted) continue;
    // Tests the text gathered so far, so the answer does not begin with a separator.
    if (!text.empty()) text += u"\n\n";
    text += PageText(memo);
  }
  return text;
}

bool TvqDefaultDatabase::HasGeMemo(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                   int32_t pageId) {
  return FindPage(*MemoTableOf(*this, this), tableId, tableRecordId, miscId, pageId);
}

// Counts rows, not the highest page number, and takes miscId literally: -1 does not mean all
// kinds.
int32_t TvqDefaultDatabase::GeMemoCount(int32_t tableId, int32_t tableRecordId, int32_t miscId) {
  TvqTable& memo = *MemoTableOf(*this, this);
  memo.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
  int32_t count = 0;
  // Only the fixed part is needed to count: the texts are not read.
  memo.SetAllFields(false);
  try {
    // PageId is switched on alone, just to walk the rows.
    MemoField(memo, u"PageId").SetActive(true);
    for (memo.First(); !memo.Eof(); memo.Next()) ++count;
  } catch (...) {
    // The full set of fields must come back on both ways out: the table is shared, and later calls
    // read the memo text, action and name from it.
    memo.SetAllFields(true);
    memo.CancelRange();
    throw;
  }
  memo.SetAllFields(true);
  memo.CancelRange();
  return count;
}

// Empty for a missing page as well as for a page without a name; HasGeMemo tells the two apart.
String TvqDefaultDatabase::GeMemoPageName(int32_t tableId, int32_t tableRecordId,
                                          int32_t miscId, int32_t pageId) {
  String name;
  GetGeMemo(tableId, tableRecordId, miscId, pageId, name);
  return name;
}

int32_t TvqDefaultDatabase::GetLastPageID(int32_t tableId, int32_t tableRecordId,
                                          int32_t miscId) {
  TvqTable& memo = *MemoTableOf(*this, this);
  memo.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
  // PageId is the last part of the index, so the last row of the range has the highest page. An
  // answer of 0 means either no pages or page 0 alone.
  memo.Last();
  return memo.IsEmpty() ? 0 : MemoField(memo, u"PageId").GetAsInteger();
}

// A null database on either side means this object. Pages keep their numbers, and target pages
// with no counterpart in the source are left as they were.
void TvqDefaultDatabase::CopyGeMemo(int32_t tableIdFrom, int32_t tableRecordIdFrom,
                                    int32_t miscIdFrom, int32_t pageIdFrom, int32_t tableIdTo,
                                    int32_t tableRecordIdTo, int32_t miscIdTo,
                                    TvqDefaultDatabase* yourDatabaseFrom,
                                    TvqDefaultDatabase* yourDatabaseTo,
                                    const String& memoNameTo, bool combineTexts) {
  TvqDefaultDatabase& from = yourDatabaseFrom != nullptr ? *yourDatabaseFrom : *this;
  TvqDefaultDatabase* to = yourDatabaseTo != nullptr ? yourDatabaseTo : this;
  // Always a table object of its own, so that writing never moves the source's cursor.
  TTableGEMemo target;
  target.SetBoolProp(tbpDoNotCalcFields, true);
  target.SetDatabase(to);
  target.Open();
  target.SetIndexNumber(kMemoIndex);
  TvqTable& source = *MemoTableOf(from, &from);

  // Writes the page the source stands on. A missing target page is inserted, an existing one is
  // replaced or, with combine, extended: source "A" and target "B" give "AB", the source first and
  // no separator. Without combine the result is "A".
  auto writePage = [&](int32_t kind, int32_t page, bool combine) {
    const String sourceText = PageText(source);
    const int32_t action = MemoField(source, u"Action").GetAsInteger();
    const String name = !memoNameTo.empty() ? memoNameTo : MemoField(source, u"MemoName").GetAsString();
    String kept;
    WriteRow(target, [&] {
      if (!FindPage(target, tableIdTo, tableRecordIdTo, kind, page)) {
        target.Insert();
      } else if (combine) {
        target.Edit();
        // Must be read before SetPageText below overwrites the field.
        kept = PageText(target);
      } else {
        target.Delete();
        target.Insert();
      }
      SetKeyFields(target, tableIdTo, tableRecordIdTo, kind, page);
      MemoField(target, u"Action").SetAsInteger(action);
      MemoField(target, u"MemoName").SetAsString(name);
      SetPageText(target, sourceText + kept);
      target.Post();
    });
  };

  // One page is copied by itself: combineTexts is not used, and a missing or empty source page
  // leaves the target untouched.
  if (pageIdFrom != -1) {
    if (!FindPage(source, tableIdFrom, tableRecordIdFrom, miscIdFrom, pageIdFrom)) return;
    if (PageText(source).empty()) return;
    writePage(miscIdTo, pageIdFrom, false);
    return;
  }
  if (miscIdFrom == -1) {
    source.SetRange({Int(tableIdFrom), Int(tableRecordIdFrom)});
  } else {
    source.SetRange({Int(tableIdFrom), Int(tableRecordIdFrom), Int(miscIdFrom)});
  }
  for (source.First(); !source.Eof(); source.Next()) {
    if (PageText(source).empty()) continue;
    // With miscIdTo -1 each page keeps its own kind. With a fixed one, equal page numbers of
    // different kinds meet on one target row: copying page 0 of kinds 5 and 6 leaves only the text
    // of 6, or with combineTexts the text of 6 followed by that of 5.
    const int32_t kind = miscIdTo == -1 ? MemoField(source, u"MiscId").GetAsInteger() : miscIdTo;
    writePage(kind, MemoField(source, u"PageId").GetAsInteger(), combineTexts);
  }
}

int32_t TvqDefaultDatabase::GetNextMemoUniqueID() {
  // A first row starts above every id in use: the counter is never compared with them again.
  return NextGeCtrlNumberOfKey(GetGeCtrlNumberKey(kMemoUniqueIdCounter), [this] {
    // The cast is to a reference, so it throws if the shared memo table is not a TTableGEMemo.
    return dynamic_cast<TTableGEMemo&>(tables::GeMemoTable(*this)).GetNextDefaultMemoUniqueID();
  }, true);
}

}  // namespace brennic
