// Row stamps and existence tests over a table class and key values, each on a private table
// object that reads one record per engine call and is freed on every path.
//
// A key of fewer values than the index has parts finds the first row at or after the values and
// counts only when each value equals its key part; a full key is an exact search.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/table_has_transactions.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/locale_manager.h"
#include "foundation/tagged_values.h"

namespace brennic {
namespace {

TVarRec TVarRecOf(const Variant& value) {
  TVarRec rec;
  if (value.IsInteger()) {
    rec.VType = vtInteger;
    rec.integer = value.AsInteger();
  } else if (value.Type() == varInt64) {
    rec.VType = vtInt64;
    rec.integer = value.AsInt64();
  } else if (value.IsFloat()) {
    rec.VType = vtExtended;
    rec.extended = value.AsDouble();
  } else if (value.IsText()) {
    rec.VType = vtUnicodeString;
    rec.wideText = value.AsString();
  } else {
    rec.VType = vtBoolean;  // no comparison of its own: the comparison raises its error
    rec.integer = value.AsBoolean() ? 1 : 0;
  }
  return rec;
}

class ComparedField : public TVarRecComparedField {
 public:
  explicit ComparedField(const TvqField& field) : fField(field) {}
  int32_t AsInteger() const override { return fField.GetAsInteger(); }
  double AsFloat() const override { return fField.GetAsFloat(); }
  String AsString() const override { return fField.GetAsString(); }
  bool IsNumeric() const override {
    switch (fField.DataType()) {
      case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftAutoInc:
      case ftLargeint:
        return true;
      default:
        return false;
    }
  }

 private:
  const TvqField& fField;
};

std::unique_ptr<TvqTable> OpenOneRecordReader(TableClassFactory tableClass, TvqDatabase& database,
                                              int32_t indexNumber) {
  std::unique_ptr<TvqTable> table(tableClass());
  table->SetDatabase(&database);
  table->SetIndexNumber(indexNumber);
  table->MaxReadRecordCount = 1;
  table->Open();
  return table;
}

// Positions table on the row of the key (see the file comment); whether there is one.
bool FindKeyRow(TvqTable& table, const std::vector<Variant>& values) {
  if (static_cast<int32_t>(values.size()) == table.IndexFieldCount()) return table.Findkey(values);
  table.FindNearest(values, true);
  if (table.Eof() || table.BufCount() == 0) return false;
  for (size_t i = 0; i < values.size(); ++i) {
    if (!IsTVarRecCompareSameAsField(TVarRecOf(values[i]),
                                     ComparedField(*table.IndexFields(static_cast<int>(i))))) {
      return false;
    }
  }
  return true;
}

void Describe(TvqTable& table, TTableHasTransactionsRec& rec) {
  rec = TTableHasTransactionsRec{};
  rec.TableName = table.TableName();
  rec.TableDisplayName = table.DisplayName();
  rec.RecordId = table.RecordId() ? table.RecordId()->GetAsInteger() : 0;
  const char16_t separator = TheLocaleManager.vqListSeparator();
  for (int i = 0; i < table.IndexFieldCount(); ++i) {
    const TvqField& part = *table.IndexFields(i);
    const String text = part.GetText(true);
    rec.IndexValues.push_back(text);
    if (!rec.IndexValuesCSVFormat.empty()) rec.IndexValuesCSVFormat += separator;
    rec.IndexValuesCSVFormat += text;
    rec.FieldAndValuesNewline += part.DisplayLabel() + u":" + text + u"\n";
  }
}

}  // namespace

void TvqDefaultDatabase::StampTableRecord(TableClassFactory tableClass, int32_t indexNumber,
                                          const std::vector<Variant>& values) {
  std::unique_ptr<TvqTable> table = OpenOneRecordReader(tableClass, *this, indexNumber);
  if (!FindKeyRow(*table, values)) return;
  table->Edit();
  table->Post();
}

bool TvqDefaultDatabase::TableHasTransactions(TableClassFactory tableClass, int32_t indexNumber,
                                              const std::vector<Variant>& values,
                                              TTableHasTransactionsRec* retRec) {
  std::unique_ptr<TvqTable> table = OpenOneRecordReader(tableClass, *this, indexNumber);
  const bool found = FindKeyRow(*table, values);
  if (found && retRec) Describe(*table, *retRec);
  return found;
}

}  // namespace brennic
