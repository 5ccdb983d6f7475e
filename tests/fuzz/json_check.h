// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A strict JSON (RFC 8259) recogniser for the fuzz properties: one value,
// nothing after it but blanks, strings of well-formed UTF-8 only.
#include <cstddef>
#include <string_view>

namespace gasdensity::fuzz {

class JsonCheck {
public:
    static bool IsDocument(std::string_view text) {
        JsonCheck check(text);
        if (!check.Value(0)) return false;
        check.Blanks();
        return check.pos_ == text.size();
    }

private:
    explicit JsonCheck(std::string_view text) : s_(text) {}

    bool More() const { return pos_ < s_.size(); }
    char Peek() const { return More() ? s_[pos_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c || !More()) return false;
        ++pos_;
        return true;
    }
    void Blanks() {
        while (More() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }
    bool Literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    bool Digits() {
        const std::size_t start = pos_;
        while (More() && Peek() >= '0' && Peek() <= '9') ++pos_;
        return pos_ > start;
    }
    bool Number() {
        Take('-');
        if (Take('0')) {
            if (Peek() >= '0' && Peek() <= '9') return false;
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }
    // Decodes one code point and checks it the other way round from the
    // writer: the shortest form, no surrogate, nothing past U+10FFFF.
    bool Utf8() {
        const auto lead = static_cast<unsigned char>(s_[pos_]);
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead >= 0xF8 || pos_ + length > s_.size()) return false;
        char32_t code = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s_[pos_ + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        pos_ += length;
        return true;
    }
    bool String() {
        if (!Take('"')) return false;
        while (More()) {
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!Utf8()) return false;
                continue;
            }
            ++pos_;
            if (c != '\\') continue;
            const char e = Peek();
            ++pos_;
            if (e == 'u') {
                for (int k = 0; k < 4; ++k, ++pos_) {
                    const char h = Peek();
                    const bool hex =
                        (h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F');
                    if (!More() || !hex) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    bool Value(int depth) {
        if (depth > 64) return false;
        Blanks();
        switch (Peek()) {
            case '{': {
                ++pos_;
                Blanks();
                if (Take('}')) return true;
                do {
                    Blanks();
                    if (!String()) return false;
                    Blanks();
                    if (!Take(':') || !Value(depth + 1)) return false;
                    Blanks();
                } while (Take(','));
                return Take('}');
            }
            case '[': {
                ++pos_;
                Blanks();
                if (Take(']')) return true;
                do {
                    if (!Value(depth + 1)) return false;
                    Blanks();
                } while (Take(','));
                return Take(']');
            }
            case '"': return String();
            case 't': return Literal("true");
            case 'f': return Literal("false");
            case 'n': return Literal("null");
            default: return Number();
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace gasdensity::fuzz
