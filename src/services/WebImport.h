#pragma once
// Job requests from the shop's web site: a text file whose first line is a
// heading and whose second line holds the request's fields, comma-separated
// when the file name ends in "csv" (any case) and tab-separated otherwise.
// A field may be written in double quotes, which then may hold separators,
// line breaks and doubled quotes; any other double quote (an inch mark inside
// a field) is dropped and does not change the split. The command File > "Import Job From Web
// Site..." reads one into webImportFields for the job import window.

#include <optional>
#include <string>
#include <vector>

namespace kb {

// The fields the job import window and its conversion read: positions 0 to 70.
constexpr int kWebRequestMinFields = 71;

struct WebRequestRead {
    std::vector<std::string> fields;   // the request's fields when ok
    std::string error;                 // the message for the user otherwise
    bool ok() const { return error.empty(); }
};

// Splits delimited text into records of fields, honouring double quotes.
// Lines end in CR, LF or CR LF. Reading stops after maxRecords records.
std::vector<std::vector<std::string>> splitDelimited(const std::string& text, char separator,
                                                      std::size_t maxRecords);

// The separator a request file uses, from the last three characters of its name.
char webRequestSeparator(const std::string& fileName);

// Reads a request file: its second record, checked for the fields the import
// reads. The file is only read.
WebRequestRead readWebRequest(const std::string& path);

} // namespace kb
