/*
 * Reads a recorded page's text back by walking its operations in drawing order.
 */
#include "platform/headless/PrintRecord.h"

namespace kb::headless {

std::string PrintedPage::text() const {
    std::string out;
    for (const auto& op : ops) {
        if (op.kind != DrawOp::Text) continue;
        if (!out.empty()) out += "\n";
        out += op.text;
    }
    return out;
}

// The result points into ops, so adding operations afterwards can invalidate it.
const DrawOp* PrintedPage::findText(const std::string& s) const {
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text && op.text.find(s) != std::string::npos) return &op;
    return nullptr;
}

} // namespace kb::headless
