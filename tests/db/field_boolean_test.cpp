// Boolean codes: each has one stored form of true, whatever writes it, and every non-zero form
// that older records hold reads and compares as true.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "fake_field_table.h"

namespace brennic {
namespace {

using Bytes = std::vector<uint8_t>;

// The width decides the true form: one-byte codes store 01, four-byte codes store FF in all four
// bytes. The size must match the length of truth and of each entry in others.
struct BooleanCode {
  int32_t code;
  int32_t size;
  Bytes truth;                // the one form every write stores
  std::vector<Bytes> others;  // non-zero forms found in older records
};

// Both lists must stay above kCodes, which copies them during initialisation in order of
// definition.
const std::vector<Bytes> kOthers8 = {{0xFF}, {0x07}, {0x80}};
// The set bit moves through the bytes: {0, 1, 0, 0} has a zero first byte and {0, 0, 0, 0x80} has
// only its top bit set, so a reader that looks at one byte alone would take them for false.
const std::vector<Bytes> kOthers32 = {{1, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0x80}};
const BooleanCode kCodes[] = {
    {1023, 1, {0x01}, kOthers8},
    {1027, 1, {0x01}, kOthers8},
    {1028, 1, {0x01}, kOthers8},
    {1034, 4, {0xFF, 0xFF, 0xFF, 0xFF}, kOthers32},
    {1035, 4, {0xFF, 0xFF, 0xFF, 0xFF}, kOthers32},
};

// The stored form of false, in the width of the code.
Bytes Zeros(const BooleanCode& c) { return Bytes(static_cast<size_t>(c.size), 0); }

// Gives the bytes in memory order, two digits each: {0, 1, 0, 0} becomes 00010000.
std::string Hex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

void ThroughBuffer(TvqField& f, const Variant& value) {
  // Filled with a non-zero pattern, so a byte that SetVariantToBuffer leaves unwritten reaches the
  // field as 0x55 and fails the comparison.
  Bytes buffer(static_cast<size_t>(f.GetDataSize()), 0x55);
  f.SetVariantToBuffer(value, buffer.data());
  f.SetInternalBufferValue(buffer.data());
}

// One way of writing a value, with the truth the field must hold afterwards.
struct Write {
  const char* what;
  bool truth;
  std::function<void(TvqField&)> write;
};

TEST(BooleanForms, EveryWayOfWritingAValueStoresTheCodesOneForm) {
  // The values probe the edges of truth: -0.5 is true although it truncates to 0, the text "-1" is
  // true, and the text "-0", empty text and Null are false.
  const Write writes[] = {
      {"AsBoolean", true, [](TvqField& f) { f.SetAsBoolean(true); }},
      {"AsInteger 1", true, [](TvqField& f) { f.SetAsInteger(1); }},
      {"AsInteger -1", true, [](TvqField& f) { f.SetAsInteger(-1); }},
      {"AsLargeInt 2", true, [](TvqField& f) { f.SetAsLargeInt(2); }},
      {"AsFloat -0.5", true, [](TvqField& f) { f.SetAsFloat(-0.5); }},
      {"AsString T", true, [](TvqField& f) { f.SetAsString(u"T"); }},
      {"AsString J", true, [](TvqField& f) { f.SetAsString(u"J"); }},
      {"AsString Já", true, [](TvqField& f) { f.SetAsString(u"Já"); }},
      {"AsString 1", true, [](TvqField& f) { f.SetAsString(u"1"); }},
      {"AsString -1", true, [](TvqField& f) { f.SetAsString(u"-1"); }},
      {"AsString True", true, [](TvqField& f) { f.SetAsString(u"True"); }},
      {"AsVariant true", true, [](TvqField& f) { f.SetAsVariant(Variant::Boolean(true)); }},
      {"AsVariant 1", true, [](TvqField& f) { f.SetAsVariant(Variant::Integer(1)); }},
      {"AsVariant -1", true, [](TvqField& f) { f.SetAsVariant(Variant::Integer(-1)); }},
      {"AsVariant '-1'", true, [](TvqField& f) { f.SetAsVariant(Variant::Str(u"-1")); }},
      {"buffer of true", true, [](TvqField& f) { ThroughBuffer(f, Variant::Boolean(true)); }},
      {"buffer of 1", true, [](TvqField& f) { ThroughBuffer(f, Variant::Integer(1)); }},
      {"buffer of -1", true, [](TvqField& f) { ThroughBuffer(f, Variant::Integer(-1)); }},
      {"buffer of 1.0", true, [](TvqField& f) { ThroughBuffer(f, Variant::Double(1.0)); }},
      {"buffer of 'J'", true, [](TvqField& f) { ThroughBuffer(f, Variant::Str(u"J")); }},
      {"buffer of '-1'", true, [](TvqField& f) { ThroughBuffer(f, Variant::Str(u"-1")); }},
      {"buffer of 'True'", true, [](TvqField& f) { ThroughBuffer(f, Variant::Str(u"True")); }},
      {"AsBoolean false", false, [](TvqField& f) { f.SetAsBoolean(false); }},
      {"AsInteger 0", false, [](TvqField& f) { f.SetAsInteger(0); }},
      {"AsString Nei", false, [](TvqField& f) { f.SetAsString(u"Nei"); }},
      {"AsString -0", false, [](TvqField& f) { f.SetAsString(u"-0"); }},
      {"AsString empty", false, [](TvqField& f) { f.SetAsString(u""); }},
      {"AsVariant Null", false, [](TvqField& f) { f.SetAsVariant(Variant::Null()); }},
      {"buffer of false", false, [](TvqField& f) { ThroughBuffer(f, Variant::Boolean(false)); }},
      {"buffer of 0", false, [](TvqField& f) { ThroughBuffer(f, Variant::Integer(0)); }},
      {"buffer of 'N'", false, [](TvqField& f) { ThroughBuffer(f, Variant::Str(u"N")); }},
  };
  for (const BooleanCode& c : kCodes) {
    for (const Write& w : writes) {
      SCOPED_TRACE(testing::Message() << c.code << " " << w.what);
      auto field = MakeBufferField(c.code, c.size);
      // Starting from the opposite truth means a write of false has to clear FF FF FF FF
      // completely, and a write of true has to fill four zeros.
      field->SetAsBoolean(!w.truth);  // the write must replace every byte
      w.write(*field);
      EXPECT_EQ(field->ReadValueBytes(), w.truth ? c.truth : Zeros(c));
    }
  }
}

// A record written with another form of true: a read through the field gives the code's own
// value, and the raw transfer into a holder stores the code's own form.
TEST(BooleanForms, OtherFormsOfTrueReadAsTrue) {
  for (const BooleanCode& c : kCodes) {
    for (const Bytes& stored : c.others) {
      SCOPED_TRACE(testing::Message() << c.code << " " << Hex(stored));
      FakeFieldTable table;
      TvqField& field = table.AddDataField(u"Flag", c.code, c.size, 3);
      // Copied straight into the record at the field's offset, since a write through the field
      // would replace the older form with the code's own.
      std::copy(stored.begin(), stored.end(), table.record.begin() + 3);
      EXPECT_TRUE(field.GetAsBoolean());
      // The integer comes from the truth and not from the stored bits: {2, 0, 0, 0} reads as -1
      // and the single byte 0x07 as 1.
      EXPECT_EQ(field.GetAsInteger(), c.size == 4 ? -1 : 1);
      EXPECT_EQ(field.GetAsString(), u"Já");
      EXPECT_EQ(field.GetAsVariant(), Variant::Boolean(true));
      auto holder = MakeBufferField(c.code, c.size);
      // Unlike a read, this transfer stores a value, so {0, 1, 0, 0} must arrive in the holder as
      // FF FF FF FF.
      holder->SetBufferToVariant(stored.data());
      EXPECT_EQ(holder->ReadValueBytes(), c.truth);
    }
  }
}

// Compare gives the given value's order against the field's: by truth, false before true.
TEST(BooleanForms, CompareOrdersByTruthWhateverTheFormOnEitherSide) {
  // Various types and texts of the same truth. They must all compare alike, so Int64 2 equals a
  // field that holds FF FF FF FF.
  const Variant trues[] = {Variant::Boolean(true), Variant::Integer(1),  Variant::Integer(-1),
                           Variant::Int64(2),      Variant::Double(1.0), Variant::Str(u"J"),
                           Variant::Str(u"Já"),    Variant::Str(u"True"), Variant::Str(u"-1")};
  const Variant falses[] = {Variant::Boolean(false), Variant::Integer(0), Variant::Str(u"Nei"),
                            Variant::Str(u"0")};
  for (const BooleanCode& c : kCodes) {
    std::vector<Bytes> forms = c.others;
    // The code's own form and the zeros join the older forms, so each value meets both a true and
    // a false field.
    forms.push_back(c.truth);
    forms.push_back(Zeros(c));
    for (const Bytes& form : forms) {
      const bool isTrue = form != Zeros(c);
      auto field = MakeBufferField(c.code, c.size);
      field->SetInternalBufferValue(form.data());
      for (const Variant& v : trues) {
        // A true value against a false field gives 1, and against any form of true 0.
        EXPECT_EQ(field->Compare(v), isTrue ? 0 : 1) << c.code << " " << Hex(form) << " "
                                                     << ToUtf8(v.AsString());
      }
      for (const Variant& v : falses) {
        // A false value against a true field gives -1, and against zeros 0.
        EXPECT_EQ(field->Compare(v), isTrue ? -1 : 0) << c.code << " " << Hex(form) << " "
                                                      << ToUtf8(v.AsString());
      }
    }
  }
}

}  // namespace
}  // namespace brennic
