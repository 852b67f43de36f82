#include "db/engine_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/engine_codes.h"
#include "support/engine_fixture.h"

namespace brennic::test {
namespace {

KeyBufferType FileNameKey(const String& fileName) {
  KeyBufferType key;
  const AnsiStr name = ToAnsi(fileName);
  std::memcpy(key.bytes, name.data(), std::min<size_t>(name.size(), sizeof key.bytes - 1));
  return key;
}

}  // namespace

void CreateKeyedFile(const String& fileName) {
  FileSpecBuilder spec;
  spec.recordLength = 16;
  spec.keys = {{SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  std::vector<uint8_t> bytes = spec.Build();
  uint32_t length = static_cast<uint32_t>(bytes.size());
  KeyBufferType key = FileNameKey(fileName);
  TTableClientID creator;
  InitProbeClientId(creator);
  TPositionBlock block;
  ASSERT_EQ(
      CallBtrieve(engine::kOpCreate, block.bytes, bytes.data(), length, key.bytes, 0, creator), 0);
}

OpenEngineFile::OpenEngineFile(const String& fileName, const TTableClientID& clientId, int8_t mode)
    : fClientId(clientId) {
  KeyBufferType key = FileNameKey(fileName);
  uint32_t length = 0;
  fStatus = CallBtrieve(engine::kOpOpen, fBlock.bytes, fRecord, length, key.bytes, mode, fClientId);
}

OpenEngineFile::~OpenEngineFile() {
  KeyBufferType key;
  if (fStatus == 0) Call(engine::kOpClose, key, 0);
}

int16_t OpenEngineFile::Call(uint16_t op, KeyBufferType& key, uint32_t length) {
  return CallBtrieve(op, fBlock.bytes, fRecord, length, key.bytes, 0, fClientId);
}

int16_t OpenEngineFile::Insert(int32_t value, const std::string& tail) {
  std::memset(fRecord, 0, sizeof fRecord);
  std::memcpy(fRecord, &value, 4);
  std::memcpy(fRecord + 4, tail.data(), std::min<size_t>(tail.size(), sizeof fRecord - 4));
  KeyBufferType key;
  return Call(engine::kOpInsert, key, sizeof fRecord);
}

int16_t OpenEngineFile::Find(int32_t value, uint16_t bias) {
  KeyBufferType key;
  std::memcpy(key.bytes, &value, 4);
  return Call(engine::kOpGetEqual + bias, key, sizeof fRecord);
}

uint32_t OpenEngineFile::Position() {
  KeyBufferType key;
  if (Call(engine::kOpGetPosition, key, sizeof fRecord) != 0) return 0;
  uint32_t position = 0;
  std::memcpy(&position, fRecord, sizeof position);
  return position;
}

}  // namespace brennic::test
