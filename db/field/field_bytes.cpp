// TvqField: the value bytes, the internal buffer value and the memo bytes.
#include <algorithm>
#include <cstring>

#include "db/field/field.h"
#include "db/field/field_table.h"

namespace brennic {

// Moves raw value bytes between callers and the field's storage, without any conversion. The kind
// decides the path: a data field goes through the dataset's GetData and SetData, a holder through
// its own buffer. The memo methods build on these two and keep a separate length, since the bytes
// always span the full DataSize.
FieldBytes TvqField::ReadValueBytes() const {
  FieldBytes bytes(static_cast<size_t>(std::max(fDataSize, 0)), 0);
  if (fInternalFieldKind != ifkData) {
    // A holder whose buffer was never allocated reads as zeros, whereas storing into it raises.
    if (fValueBuffer.size() == bytes.size()) bytes = fValueBuffer;
    return bytes;
  }
  if (!DataSet()) RaiseNoDataset(u"Field \"%s\" has no dataset, type %d");
  if (!GetData(bytes.data())) std::fill(bytes.begin(), bytes.end(), uint8_t{0});
  return bytes;
}

void TvqField::StoreValueBytes(const FieldBytes& bytes) {
  if (fInternalFieldKind != ifkData) {
    if (fValueBuffer.empty()) RaiseNoValueBuffer();
    // A shorter source leaves the tail as it was: 4 bytes put into an 8-byte buffer keep bytes 4
    // to 7.
    std::copy_n(bytes.begin(), std::min(bytes.size(), fValueBuffer.size()), fValueBuffer.begin());
    return;
  }
  if (!DataSet()) RaiseNoDataset(u"Field \"%s\" has no dataset, type %d");
  SetData(bytes.data());
}

void TvqField::CheckInternalBuffer() const {
  if (fInternalFieldKind != ifkBuffer) {
    RaiseDatabaseError(u"Field \"%s\" is not InternaBuffer", {FieldName()}, kErrFieldValueInvalid,
                       this);
  }
  if (fValueBuffer.empty()) RaiseNoValueBuffer();
}

void TvqField::RaiseNoValueBuffer() const {
  RaiseDatabaseError(u"Field \"%s\" has no valuebuffer", {FieldName()}, kErrFieldValueInvalid,
                     this);
}

void TvqField::SetInternalBufferValue(const uint8_t* buffer) {
  CheckInternalBuffer();
  std::memcpy(fValueBuffer.data(), buffer, fValueBuffer.size());
}

void TvqField::GetInternalBufferValue(uint8_t* buffer) const {
  CheckInternalBuffer();
  std::memcpy(buffer, fValueBuffer.data(), fValueBuffer.size());
}

bool TvqField::HasMemoBytes() const {
  const TFieldType type = DataType();
  return type == ftBlob || type == ftMemo || (type == ftString && fDataSize == 2000);
}

uint16_t TvqField::MemoSize() const {
  if (!HasMemoBytes()) return 0;
  const FieldTable* table = Table();
  const int32_t length = table ? table->VariableTailLength() : fOwnMemoSize;
  return static_cast<uint16_t>(std::min(length, fDataSize));
}

void TvqField::SetMemoSize(uint16_t size) {
  if (!HasMemoBytes()) return;
  const auto length = static_cast<uint16_t>(std::min<int32_t>(size, fDataSize));
  if (FieldTable* table = Table()) {
    table->SetVariableTailLength(length);
  } else {
    fOwnMemoSize = length;
  }
}

void TvqField::SetBlobData(const uint8_t* rec, int32_t size) {
  if (!HasMemoBytes()) return;
  // The length is set first because the copy below reads it back through MemoSize. The limit of
  // 65535 keeps the cast from wrapping, as 70000 would become 4464; a negative size counts as 0.
  SetMemoSize(static_cast<uint16_t>(std::clamp(size, 0, std::min(fDataSize, 65535))));
  FieldBytes bytes(static_cast<size_t>(fDataSize), 0);
  std::memcpy(bytes.data(), rec, MemoSize());
  StoreValueBytes(bytes);
}

void TvqField::GetBlobData(uint8_t* rec, int32_t& size) const {
  if (!HasMemoBytes()) {
    size = 0;
    return;
  }
  const FieldBytes bytes = ReadValueBytes();
  const int32_t memoSize = MemoSize();
  // On entry size is the room in rec, on return the full memo length: with room for 10 and a memo
  // of 50, 10 bytes are copied and size becomes 50.
  std::memcpy(rec, bytes.data(), static_cast<size_t>(std::clamp(size, 0, memoSize)));
  size = memoSize;
}

}  // namespace brennic
