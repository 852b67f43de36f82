// The field: value bytes, state, comparison, memo bytes, holders and the fixed-filler views.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "db/error_number_of.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "fake_field_table.h"

namespace brennic {
namespace {

using test::ErrorNumberOf;
using ::testing::HasSubstr;

// An empty result means the action raised no EvqDatabaseError. Exceptions of other types pass
// through to the test.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EvqDatabaseError& error) {
    return ToUtf8(error.Message());
  }
  return std::string();
}

// Table and list code starts from these values: a new field is active, modifiable and visible, has
// two decimals, and uses -1 where no number or range index is set.
TEST(Field, CreatedWithTheKernelDefaults) {
  TvqField field;
  EXPECT_TRUE(field.Active());
  EXPECT_EQ(field.InternalFieldKind(), ifkData);
  EXPECT_TRUE(field.IsModifiable());
  EXPECT_TRUE(field.IsDuplicate);
  EXPECT_TRUE(field.Visible());
  EXPECT_EQ(field.InternalFieldNumber(), -1);
  EXPECT_EQ(field.Decimals, 2);
  EXPECT_EQ(field.LinkToFieldRangeIndex, -1);
}

// The integer covers 4 of the field's 8 bytes. The rest must be zeroed, or the old 0xFF bytes
// would remain behind the value.
TEST(Field, TypedWriteZeroesTheBytesTheValueDoesNotCover) {
  FakeFieldTable table;
  std::fill(table.record.begin(), table.record.end(), 0xFF);
  TvqField& field = table.AddDataField(u"Amount", 1004, 8, 4);
  field.SetAsInteger(5);
  EXPECT_EQ(std::vector<uint8_t>(table.record.begin() + 4, table.record.begin() + 12),
            (std::vector<uint8_t>{5, 0, 0, 0, 0, 0, 0, 0}));
  // Bytes 3 and 12 border the field, which spans 4 to 11, so they show that the zeroing stays
  // inside it.
  EXPECT_EQ(table.record[3], 0xFF);
  EXPECT_EQ(table.record[12], 0xFF);
}

TEST(Field, NoActiveRecordReadsAsZero) {
  FakeFieldTable table;
  // Filled with nonzero bytes, the record would give a visible value if a getter read it despite
  // hasRecord being false.
  std::fill(table.record.begin(), table.record.end(), '7');
  table.hasRecord = false;
  EXPECT_EQ(table.AddDataField(u"A", 1004, 4).GetAsInteger(), 0);
  EXPECT_EQ(table.AddDataField(u"B", 1018, 10).GetAsString(), u"");
  EXPECT_FALSE(table.AddDataField(u"C", 1023, 1).GetAsBoolean());
}

// Zero is an ordinary value for a plain field, but in an auto-increment field it means no number
// was given yet.
TEST(Field, OnlyAnAutoIncrementFieldOfZeroIsNull) {
  FakeFieldTable table;
  TvqField& plain = table.AddDataField(u"Plain", 1004, 4, 0);
  EXPECT_FALSE(plain.GetIsNull());
  TvqField& counter = table.AddDataField(u"RecordId", 1004, 4, 8);
  counter.IsAutoInc = true;
  EXPECT_TRUE(counter.GetIsNull());
  counter.SetAsInteger(3);
  EXPECT_FALSE(counter.GetIsNull());
  // A field that is not visible reads as zero, so the counter counts as null again although 3 was
  // stored.
  counter.SetSystemState(SystemStateBit(sfsNOTVisible));
  EXPECT_TRUE(counter.GetIsNull());
}

// With two decimals the bound is 0.01 and the sign does not matter: 0.0099 is zero, 0.01 itself is
// not.
TEST(Field, IsZeroBelowTheDecimalsBound) {
  auto field = MakeBufferField(1011, 8);
  for (const auto& [value, zero] : {std::pair{0.0099, true}, std::pair{-0.0099, true},
                                    std::pair{0.01, false}, std::pair{0.0, true}}) {
    field->SetAsFloat(value);
    EXPECT_EQ(field->IsZero(), zero) << value;
  }
}

// The sign describes the argument, not the field: 5 against a stored 7 gives -1. Swapping the
// operands would reverse each caller's ordering.
TEST(Field, CompareOrdersTheGivenValueAgainstTheField) {
  auto number = MakeBufferField(1004, 4);
  number->SetAsInteger(7);
  EXPECT_EQ(number->Compare(Variant::Integer(5)), -1);
  EXPECT_EQ(number->Compare(Variant::Integer(7)), 0);
  EXPECT_EQ(number->Compare(Variant::UInt32(4294967295u)), 1);  // clamped, still above 7
  // The low 32 bits of 2^40 are all zero, so a value cut to 32 bits would read as 0 and sort below
  // 7.
  EXPECT_EQ(number->Compare(Variant::Int64(int64_t{1} << 40)), 1);
  EXPECT_EQ(number->Compare(Variant::Double(7.5)), 1);
  number->SetAsInteger(3);
  EXPECT_EQ(number->Compare(Variant::Integer(5)), 1);

  auto flag = MakeBufferField(1023, 1);
  // The flag was never set and reads as false; true sorts above it.
  EXPECT_EQ(flag->Compare(Variant::Boolean(true)), 1);
  EXPECT_EQ(flag->Compare(Variant::Boolean(false)), 0);

  auto text = MakeBufferField(1018, 11);
  text->SetAsString(u"árni");
  EXPECT_EQ(text->Compare(Variant::Str(u"ÁRNI")), 0);
  EXPECT_EQ(text->Compare(Variant::Str(u"Bjarni")), 1);  // Á sorts before B
  text->StringRJust = true;
  // The field stores "42" behind leading blanks. The argument needs the same justification before
  // comparing, or equal texts would differ.
  text->SetAsString(u"42");
  EXPECT_EQ(text->Compare(Variant::Str(u"42")), 0);  // justified like the stored text

  EXPECT_EQ(ErrorNumberOf([&] { number->Compare(Variant::Null()); }), kErrFieldCompare);
  EXPECT_THAT(MessageOf([&] { number->Compare(Variant::Null()); }),
              HasSubstr("Fieldcompare error \"Value\" type 1"));
}

// The table keeps a count of its mandatory fields, so only a change of the state may move it.
// Setting the same state twice must not count twice.
TEST(Field, MandatoryStateCountsOncePerChange) {
  FakeFieldTable table;
  TvqField& field = table.AddDataField(u"Name", 1018, 20);
  const auto mandatory = SystemStateBit(sfsMandatory);
  field.SetSystemState(mandatory);
  field.SetSystemState(mandatory);
  EXPECT_EQ(table.mandatoryCount, 1);
  field.SetSystemState(0);
  field.SetSystemState(0);
  EXPECT_EQ(table.mandatoryCount, 0);
  field.SetSystemState(SystemStateBit(sfsReadOnly));
  EXPECT_TRUE(field.ReadOnly());
  EXPECT_FALSE(field.GetCanModify());
  // Being a lookup field does not lift the read-only state. Once the state is cleared, the field
  // can be modified with IsLookup still true.
  field.IsLookup = true;
  EXPECT_FALSE(field.GetCanModify());
  field.SetSystemState(0);
  EXPECT_TRUE(field.GetCanModify());
}

// A field with its own buffer can be resized, but its value survives only if the size stays the
// same. Size zero is refused.
TEST(Field, SizeChangesOfHolders) {
  auto field = MakeBufferField(1004, 4);
  field->SetAsInteger(99);
  field->SetDataSize(4);
  EXPECT_EQ(field->GetAsInteger(), 99);  // the same size keeps the buffer
  field->SetDataSize(8);
  EXPECT_EQ(field->GetAsInteger(), 0);   // a new size gives a cleared one
  EXPECT_EQ(ErrorNumberOf([&] { field->SetDataSize(0); }), kErrFieldSizeZero);

  // This field has neither a table nor a buffer, so both resizing and changing its active state
  // raise an error.
  TvqField orphan;
  orphan.SetFieldName(u"Orphan");
  EXPECT_EQ(ErrorNumberOf([&] { orphan.SetDataSize(4); }), kErrNoDataset);
  EXPECT_THAT(MessageOf([&] { orphan.SetActive(false); }),
              HasSubstr("Field \"Orphan\" has no dataset, type 0 when calling Active"));
}

TEST(Field, AssignPropertiesCopiesTheSettingsAndNeedsASize) {
  FakeFieldTable table;
  TvqField& source = table.AddDataField(u"Number", 1005, 8, 12);
  source.StringRJust = true;
  source.Tag = 7;
  source.SetSystemState(SystemStateBit(sfsMandatory));
  source.SetAsLargeInt(5);
  TvqField clone;
  // The copy runs from the object to the argument: source is read and clone is changed.
  source.AssignProperties(clone);
  EXPECT_EQ(clone.InternalDataType(), 1005);
  EXPECT_EQ(clone.RecOffset(), 12);
  EXPECT_EQ(clone.DataType(), ftLargeint);
  // A new field starts with 2 decimals, so 0 is not just the clone's default.
  EXPECT_EQ(clone.Decimals, 0);
  EXPECT_TRUE(clone.StringRJust);
  EXPECT_EQ(clone.Tag, 7);
  EXPECT_EQ(clone.SystemState(), SystemStateBit(sfsMandatory));
  EXPECT_EQ(table.mandatoryCount, 1);  // stored directly, not counted again

  TvqField holder;
  holder.MakeHolder(ifkBuffer, 8);
  source.AssignProperties(holder);  // the clone takes the source's kind
  EXPECT_EQ(holder.InternalFieldKind(), ifkData);
}

TEST(Field, AssignPropertiesToAHolderOfSizeZeroFails) {
  TvqField zero;
  // The refusal is expected and swallowed; the test is about the state it leaves behind.
  try {
    zero.MakeHolder(ifkBuffer, 0);
  } catch (const EvqDatabaseError&) {
  }
  // This holder has a valid size of 4, so the error below must come from the size of zero.
  TvqField keyHolder;
  keyHolder.MakeHolder(ifkBuffer, 4);
  // The kind and size stay stored after the refusal; a clone of them has nothing to hold.
  EXPECT_EQ(ErrorNumberOf([&] { zero.AssignProperties(keyHolder); }), kErrFieldSizeZero);
}

// The record stores the memo's bytes while the table keeps their length in tailLength. Writing
// updates that length, and reading is limited by it.
TEST(Field, MemoBytesFollowTheTablesTailLength) {
  FakeFieldTable table(2100);
  TvqField& memo = table.AddDataField(u"TheMemo", 1021, 2000);
  table.tailLength = 2500;
  // The table claims 2500 bytes but the field holds 2000, so the size is capped at the field's
  // own.
  EXPECT_EQ(memo.MemoSize(), 2000);

  std::string text(50, 'x');
  memo.SetBlobData(reinterpret_cast<const uint8_t*>(text.data()), 50);
  EXPECT_EQ(table.tailLength, 50);
  uint8_t out[10] = {};
  int32_t size = 10;
  // size goes in as the room in out and comes back as the memo's full length. Here 10 bytes are
  // copied and 50 is reported, so a caller can see that the text was cut and must not use size as
  // the number of bytes copied.
  memo.GetBlobData(out, size);
  EXPECT_EQ(size, 50);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 10), std::string(10, 'x'));

  TvqField& number = table.AddDataField(u"Number", 1004, 4);
  EXPECT_EQ(number.MemoSize(), 0);
  size = 10;
  // A field that is not a memo reports length 0, replacing the 10 passed in.
  number.GetBlobData(out, size);
  EXPECT_EQ(size, 0);
}

TEST(Field, InternalBufferValueNeedsABufferHolder) {
  auto holder = MakeBufferField(1004, 4);
  // The lowest byte comes first: 1 + 2 * 256 = 513, which is 0x201.
  const uint8_t in[4] = {1, 2, 0, 0};
  holder->SetInternalBufferValue(in);
  EXPECT_EQ(holder->GetAsInteger(), 0x201);
  FakeFieldTable table;
  TvqField& data = table.AddDataField(u"Data", 1004, 4);
  // A data field's bytes lie in the table's record, so the raw write is refused there.
  EXPECT_EQ(ErrorNumberOf([&] { data.SetInternalBufferValue(in); }), kErrFieldValueInvalid);
  EXPECT_THAT(MessageOf([&] { data.SetInternalBufferValue(in); }),
              HasSubstr("Field \"Data\" is not InternaBuffer"));
}

// Setting the state the field already has still calls OnActivate but leaves the record valid. Only
// the real change to inactive invalidates it, hence two activations and one invalidation.
TEST(Field, ActiveChangesInvalidateTheOpenTablesRecord) {
  FakeFieldTable table;
  TvqField& field = table.AddDataField(u"Name", 1018, 20);
  int activations = 0;
  field.OnActivate = [&](TvqField&) { ++activations; };
  field.SetActive(true);
  EXPECT_EQ(table.invalidations, 0);
  field.SetActive(false);
  EXPECT_EQ(table.invalidations, 1);
  EXPECT_EQ(activations, 2);
}

// A data field's change reaches the table by itself. A calculated field only marks itself
// modified, unless RecordModifiedOnChange is set; then it notifies the table and marks it modified
// too.
TEST(Field, ChangeNotifiesTheTableForDataFields) {
  FakeFieldTable table;
  TvqField& data = table.AddDataField(u"Name", 1018, 20);
  TvqField& calculated = table.AddDataField(u"Total", 1011, 8, 20);
  calculated.SetFieldKind(fkCalculated);
  data.Change();
  calculated.Change();
  EXPECT_EQ(table.fieldChanges, 1);
  EXPECT_FALSE(table.tableModified);
  EXPECT_TRUE(calculated.Modified());
  calculated.RecordModifiedOnChange = true;
  calculated.Change();
  EXPECT_EQ(table.fieldChanges, 2);
  EXPECT_TRUE(table.tableModified);
}

// The table is put into dsInternalCalc while the bytes are cleared, then returned to dsBrowse. If
// the earlier state were not restored, later work would run as if still calculating.
TEST(Field, ClearNoEventClearsInInternalCalculation) {
  FakeFieldTable table;
  TvqField& field = table.AddDataField(u"Number", 1004, 4);
  field.SetAsInteger(5);
  field.ClearNoEvent();
  EXPECT_EQ(field.GetAsInteger(), 0);
  EXPECT_EQ(table.stateDuringClear, dsInternalCalc);
  EXPECT_EQ(table.tempState, dsBrowse);
}

TEST(Field, LeavingTheComboCodeDropsTheValueList) {
  auto field = MakeBufferField(1029, 4);
  field->SetComboKey(48);
  // Setting code 1029 again is no change of kind, so the key 48 stays.
  field->SetInternalDataType(1029);
  EXPECT_EQ(field->ComboKey(), 48);
  field->SetInternalDataType(1000);
  EXPECT_EQ(field->ComboKey(), 0);
  // A refused code leaves the field as it was: the type remains 1000.
  EXPECT_EQ(ErrorNumberOf([&] { field->SetInternalDataType(1052); }), kErrFieldError);
  EXPECT_EQ(field->InternalDataType(), 1000);
}

// Codes 1018, 1017 and 1051 give up one of their 20 bytes and report 19 usable characters; 1033
// and 1004 report the full size.
TEST(Field, SizeExcludesTheLengthByteOrTerminator) {
  for (const auto& [code, size] : {std::pair{1018, 19}, std::pair{1017, 19}, std::pair{1033, 20},
                                   std::pair{1004, 20}, std::pair{1051, 19}}) {
    auto field = MakeBufferField(code, 20);
    EXPECT_EQ(field->GetSize(), size) << code;
  }
}

TEST(FixedFiller, ViewsNeedTheirCodeAndSize) {
  FakeFieldTable table;
  TvqField& filler = table.AddDataField(u"FixedFiller", 1006, 14);
  TvqHeadFixedFillerRec head{};
  head.HeadType = -3;
  // Above the largest signed 32-bit value, so a signed conversion on the way would show.
  head.LineNextSeqNumber = 4000000000u;
  // Six different bytes, 0xA0 to 0xA5, make a shifted or shortened copy fail the comparison.
  for (int i = 0; i < 6; ++i) head.FixedFiller[i] = static_cast<uint8_t>(0xA0 + i);
  SetAsHeadFixedFiller(filler, head);
  // The record was locked once during the write and released after it. A depth left above 0 would
  // mean a lock without its release.
  EXPECT_EQ(table.maxLockDepth, 1);
  EXPECT_EQ(table.lockDepth, 0);
  const TvqHeadFixedFillerRec back = GetAsHeadFixedFiller(filler);
  EXPECT_EQ(std::memcmp(&back, &head, sizeof head), 0);

  TvqField& small = table.AddDataField(u"Small", 1006, 10, 20);
  // Ten bytes are too few for the head view, but enough for the small view tried on the same field
  // below.
  EXPECT_EQ(ErrorNumberOf([&] { GetAsHeadFixedFiller(small); }), kErrFieldError);
  EXPECT_THAT(MessageOf([&] { SetAsHeadFixedFiller(small, head); }),
              HasSubstr("Error in function SetAsHeadFixedFiller for field Small@/data/GECUST"));
  // The failed write must leave no lock behind either.
  EXPECT_EQ(table.lockDepth, 0);
  EXPECT_NO_THROW(GetAsHeadFixedSmallFiller(small));

  TvqField& line = table.AddDataField(u"Line", 1003, 27, 30);
  EXPECT_NO_THROW(GetAsHeadLineFixedFiller(line));
  TvqField& fixed = table.AddDataField(u"Fixed", 1003, 40, 0);
  // On this field with code 1003 the read is refused, while the write of the same record type is
  // accepted.
  EXPECT_THAT(MessageOf([&] { GetAsFixedFiller(fixed); }), HasSubstr("as FixedFiller"));
  EXPECT_NO_THROW(SetAsFixedFiller(fixed, TvqFixedFillerRec{}));
}

}  // namespace
}  // namespace brennic
