// Operation codes, biases, status codes, key flags and buffer sizes of the record-manager call.
// PERSISTENT: every value here is part of the call contract and of files already written; never
// renumber one. The kernel includes this header too.
#pragma once

#include <cstdint>

namespace brennic::engine {

// Operations.
enum Op : uint16_t {
  kOpOpen = 0,
  kOpClose = 1,
  kOpInsert = 2,
  kOpUpdate = 3,
  kOpDelete = 4,
  kOpGetEqual = 5,
  kOpGetNext = 6,
  kOpGetPrevious = 7,
  kOpGetGreater = 8,
  kOpGetGreaterOrEqual = 9,
  kOpGetLess = 10,
  kOpGetLessOrEqual = 11,
  kOpCreate = 14,
  kOpStat = 15,
  kOpBeginTransaction = 19,
  kOpEndTransaction = 20,
  kOpAbortTransaction = 21,
  kOpGetPosition = 22,
  kOpGetDirect = 23,
  kOpStop = 25,
  kOpVersion = 26,
  kOpUnlock = 27,
  kOpSetOwner = 29,
  kOpClearOwner = 30,
  kOpCreateIndex = 31,
  kOpDropIndex = 32,
  kOpGetNextExtended = 36,
  kOpGetPreviousExtended = 37,
  kOpInsertExtended = 40,
  kOpGetByPercentage = 44,
  kOpFindPercentage = 45,
  kOpStatExtended = 65,
  kOpBeginConcurrentTransaction = 1019,
  kOpBeginNoWaitTransaction = 1519,
};

// Lock biases added to a get operation.
enum LockBias : uint16_t {
  kBiasSingleWait = 100,
  kBiasSingleNoWait = 200,
  kBiasMultipleWait = 300,
  kBiasMultipleNoWait = 400,
};

// Status codes.
constexpr int16_t kStatusSuccess = 0;
constexpr int16_t kStatusInvalidFunction = 1;
constexpr int16_t kStatusIoError = 2;
constexpr int16_t kStatusFileNotOpen = 3;
constexpr int16_t kStatusKeyNotFound = 4;
constexpr int16_t kStatusDuplicateKey = 5;
constexpr int16_t kStatusInvalidKeyNumber = 6;
constexpr int16_t kStatusDifferentKeyNumber = 7;
constexpr int16_t kStatusInvalidPositioning = 8;
constexpr int16_t kStatusEndOfFile = 9;
constexpr int16_t kStatusModifiableKeyValue = 10;
constexpr int16_t kStatusInvalidFileName = 11;
constexpr int16_t kStatusFileNotFound = 12;
constexpr int16_t kStatusDiskFull = 18;
constexpr int16_t kStatusKeyBufferTooShort = 21;
constexpr int16_t kStatusDataBufferLength = 22;
constexpr int16_t kStatusPageSize = 24;
constexpr int16_t kStatusCreateIo = 25;
constexpr int16_t kStatusNumberOfKeys = 26;
constexpr int16_t kStatusKeyPosition = 27;
constexpr int16_t kStatusRecordLength = 28;
constexpr int16_t kStatusKeyLength = 29;
constexpr int16_t kStatusNotAnEngineFile = 30;
constexpr int16_t kStatusDirectoryError = 35;
constexpr int16_t kStatusTransactionError = 36;
constexpr int16_t kStatusTransactionActive = 37;
constexpr int16_t kStatusNoTransaction = 39;
constexpr int16_t kStatusTooManyFiles = 40;
constexpr int16_t kStatusOperationNotAllowed = 41;
constexpr int16_t kStatusInvalidRecordAddress = 43;
constexpr int16_t kStatusInconsistentFlags = 45;
constexpr int16_t kStatusAccessDenied = 46;
constexpr int16_t kStatusInvalidAcs = 48;
constexpr int16_t kStatusInvalidKeyType = 49;
constexpr int16_t kStatusOwnerAlreadySet = 50;
constexpr int16_t kStatusInvalidOwner = 51;
constexpr int16_t kStatusFileExists = 59;
constexpr int16_t kStatusRejectCount = 60;
constexpr int16_t kStatusWorkSpaceTooSmall = 61;
constexpr int16_t kStatusIncorrectDescriptor = 62;
constexpr int16_t kStatusInvalidExtendedInsert = 63;
constexpr int16_t kStatusFilterLimit = 64;
constexpr int16_t kStatusIncorrectFieldOffset = 65;
constexpr int16_t kStatusDeadlock = 78;
constexpr int16_t kStatusConflict = 80;
constexpr int16_t kStatusLockError = 81;
constexpr int16_t kStatusRecordInUse = 84;
constexpr int16_t kStatusFileInUse = 85;
constexpr int16_t kStatusIncompatibleMode = 88;
constexpr int16_t kStatusIncompatibleLock = 93;


// Open modes (key number of an open).
enum OpenMode : int8_t {
  kOpenNormal = 0,
  kOpenAccelerated = -1,
  kOpenReadOnly = -2,
  kOpenExclusive = -4,
};

// Key-segment flags.
enum KeyFlag : uint16_t {
  kKeyDuplicates = 0x0001,
  kKeyModifiable = 0x0002,
  kKeyBinary = 0x0004,
  kKeyNull = 0x0008,
  kKeySegmented = 0x0010,
  kKeyAlternateCollating = 0x0020,
  kKeyDescending = 0x0040,
  kKeySupplemental = 0x0080,
  kKeyExtendedType = 0x0100,
  kKeyAnyNull = 0x0200,
  kKeyCaseInsensitive = 0x0400,
};

// Extended key types.
enum KeyType : uint8_t {
  kTypeString = 0,
  kTypeInteger = 1,
  kTypeFloat = 2,
  kTypeLogical = 7,
  kTypeLString = 10,
  kTypeZString = 11,
  kTypeUnsignedBinary = 14,
  kTypeAutoIncrement = 15,
  kTypeTimestamp = 20,
};

// File flags of the stat buffer.
constexpr uint16_t kFileVariableLength = 0x0001;

// Buffer sizes and layouts.
constexpr int kPositionBlockSize = 128;
constexpr int kClientIdSize = 16;
constexpr int kKeyBufferSize = 255;
constexpr int kMaxKeyLength = 255;
constexpr int kMaxSegments = 119;
constexpr int kStatFileSpecSize = 16;
constexpr int kStatSegmentSize = 16;
constexpr int kAcsBlockSize = 265;
constexpr int kStatBufferSize = 2186;
constexpr int kVersionReplySize = 15;
// The largest variable tail of a record (the kernel's blob limit).
constexpr uint32_t kMaxVariableTail = 64512;

// What Version reports: three entries of (u16 major, u16 minor, u8 platform letter).
constexpr uint16_t kEngineMajorVersion = 15;
constexpr uint16_t kEngineMinorVersion = 0;
constexpr char kEnginePlatformLetter = 'L';

// Defaults of Create when the buffer leaves them zero.
constexpr uint16_t kDefaultPageSize = 4096;
constexpr uint8_t kDefaultFileVersion = 0x95;

}  // namespace brennic::engine
