#pragma once
// One entry of the running ink list (50 bytes): the length byte of the job's
// ink text as the job holds it (up to 51, more than the field keeps) and the
// first 49 bytes of the text. Readers take min(nameLen, 49) bytes.

#include "records/LengthByteAlias.h"
#include "records/RecordImage.h"

namespace kb {

#define KB_INKREC_FIELDS(F) \
    F(LTEXT, name, 0, 1, 49)

class inkRec : public RecordImage<inkRec, 50> {
    KB_RECORD_FIELDS(KB_INKREC_FIELDS)

public:
    KB_LEN_ALIAS(nameLen, name)
};
KB_RECORD_CHECK(inkRec)

} // namespace kb
