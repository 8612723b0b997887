// Any bytes as the store file: parsing never crashes, and whatever parses is written
// back to text that parses to the same document and the same text again.

#include "FuzzInput.h"

#include "prefs/RegistryDocument.h"

using uc::prefs::RegistryDocument;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<RegistryDocument> document = RegistryDocument::Parse(bytes);
    if (document) {
        const QByteArray text = document->Serialize();
        const std::optional<RegistryDocument> again = RegistryDocument::Parse(text);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(*again == *document);
        FUZZ_CHECK(again->Serialize() == text);
    }
    return 0;
}
