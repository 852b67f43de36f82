// Operation codes, biases, status codes, key flags and buffer sizes of the record-manager call.
// PERSISTENT: every value here is part of the call contract and of files already written; never
// renumber one. The kernel includes this header too.
#pragma once

#include <cstdint>

namespace brennic::engine {

// Operations.
constexpr uint16_t kOpOpen = 0;
constexpr uint16_t kOpClose = 1;
constexpr uint16_t kOpInsert = 2;
constexpr uint16_t kOpUpdate = 3;
constexpr uint16_t kOpDelete = 4;
constexpr uint16_t kOpGetEqual = 5;
constexpr uint16_t kOpGetNext = 6;
constexpr uint16_t kOpGetPrevious = 7;
constexpr uint16_t kOpGetGreater = 8;
constexpr uint16_t kOpGetGreaterOrEqual = 9;
constexpr uint16_t kOpGetLess = 10;
constexpr uint16_t kOpGetLessOrEqual = 11;
constexpr uint16_t kOpCreate = 14;
constexpr uint16_t kOpStat = 15;
constexpr uint16_t kOpBeginTransaction = 19;
constexpr uint16_t kOpEndTransaction = 20;
constexpr uint16_t kOpAbortTransaction = 21;
constexpr uint16_t kOpGetPosition = 22;
constexpr uint16_t kOpGetDirect = 23;
constexpr uint16_t kOpStepNext = 24;
constexpr uint16_t kOpStop = 25;
constexpr uint16_t kOpVersion = 26;
constexpr uint16_t kOpUnlock = 27;
constexpr uint16_t kOpSetOwner = 29;
constexpr uint16_t kOpClearOwner = 30;
// Set Owner as sent for names longer than 8 characters; every name length is served by 29 here.
constexpr uint16_t kOpSetOwnerLongName = 17029;
constexpr uint16_t kOpCreateIndex = 31;
constexpr uint16_t kOpDropIndex = 32;
constexpr uint16_t kOpStepFirst = 33;
constexpr uint16_t kOpGetNextExtended = 36;
constexpr uint16_t kOpGetPreviousExtended = 37;
constexpr uint16_t kOpInsertExtended = 40;
constexpr uint16_t kOpGetByPercentage = 44;
constexpr uint16_t kOpFindPercentage = 45;
constexpr uint16_t kOpStatExtended = 65;
constexpr uint16_t kOpBeginConcurrentTransaction = 1019;
constexpr uint16_t kOpBeginNoWaitTransaction = 1519;

// Lock biases added to a get operation.
constexpr uint16_t kBiasSingleWait = 100;
constexpr uint16_t kBiasSingleNoWait = 200;
constexpr uint16_t kBiasMultipleWait = 300;
constexpr uint16_t kBiasMultipleNoWait = 400;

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
