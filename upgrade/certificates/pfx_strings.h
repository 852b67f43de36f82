// PFX images between files, stored rows and certificate objects. An image is a byte buffer here
// (the stored rows hold its bytes, 2000 to a row). Each procedure turns a failure into Exception
// "GECertUtilities.<procedure>" + line feed + the cause's message; no text holds a password or
// certificate bytes.
#pragma once

#include <memory>

#include "foundation/file_helpers.h"
#include "platform/text.h"

namespace brennic {

class TCertificate;

// The file's certificate, exported again as PFX under the same password. No certificate:
// "Mistókst að hlaða inn skilríki frá skránni " + the file name.
TBytes FilePFXCertificateToString(const String& fileName, const String& psw);
// Writes the image's certificate to the file as PFX under psw; true. No certificate:
// "Mistókst að hlaða inn skilríki". The wrapping names the stage reached (" TraceId: " 1 to 7).
bool StringPFXCertificateToFile(const String& fileName, const TBytes& certString,
                                const String& psw);
// Null for an empty image. No certificate: "Mistókst að hlaða inn skilríki frá streng".
std::unique_ptr<TCertificate> StringPFXCertificateToCertificate(const TBytes& certString,
                                                                const String& psw);

}  // namespace brennic
