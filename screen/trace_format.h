#pragma once

#include <cstddef>
#include <type_traits>

// The format text of one trace line. It can only be a constant written in the program:
// the constructor is consteval, so a text read at run time can never become a format,
// and every conversion is checked against the type of the value given for it, so a
// wrong format is a compile error rather than undefined behaviour.
template <typename... Values>
class TTraceFormat {
public:
    template <std::size_t N>
    consteval TTraceFormat(const char (&text)[N]) : Text(text)
    {
        Check(text, N - 1);
    }

    const char* Text;

private:
    enum class TArg { Int, Long, LongLong, Double, LongDouble, String, Pointer };

    template <typename V>
    static consteval TArg ArgOf()
    {
        using T = std::remove_cv_t<V>;
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
            return TArg::String;
        else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
            return TArg::Pointer;
        else if constexpr (std::is_floating_point_v<T>)
            return std::is_same_v<T, long double> ? TArg::LongDouble : TArg::Double;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            if constexpr (sizeof(T) <= sizeof(int))
                return TArg::Int;
            else if constexpr (sizeof(T) == sizeof(long))
                return TArg::Long;
            else
                return TArg::LongLong;
        } else
            static_assert(std::is_integral_v<T>, "a trace value is a number, a text or a pointer");
    }

    // Throwing inside a consteval function is what makes a bad format fail to compile.
    static consteval void Refuse(const char* why) { throw why; }

    static consteval void Check(const char* text, std::size_t length)
    {
        constexpr std::size_t count = sizeof...(Values);
        constexpr TArg args[count + 1] = {ArgOf<Values>()..., TArg::Int};
        std::size_t next = 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (text[i] != '%')
                continue;
            if (++i >= length)
                Refuse("a format ends inside a conversion");
            if (text[i] == '%')
                continue;
            while (i < length && (text[i] == '-' || text[i] == '+' || text[i] == ' ' || text[i] == '#' || text[i] == '0'))
                ++i;
            while (i < length && text[i] >= '0' && text[i] <= '9')
                ++i;
            if (i < length && text[i] == '.') {
                ++i;
                while (i < length && text[i] >= '0' && text[i] <= '9')
                    ++i;
            }
            // Length modifier: 0 none, 1 l (also z, j, t on this ABI), 2 ll, 3 L.
            int modifier = 0;
            if (i < length && (text[i] == 'h')) {
                ++i;
                if (i < length && text[i] == 'h')
                    ++i;
            } else if (i < length && text[i] == 'l') {
                modifier = 1;
                ++i;
                if (i < length && text[i] == 'l') {
                    modifier = 2;
                    ++i;
                }
            } else if (i < length && (text[i] == 'z' || text[i] == 'j' || text[i] == 't')) {
                modifier = 1;
                ++i;
            } else if (i < length && text[i] == 'L') {
                modifier = 3;
                ++i;
            }
            if (i >= length)
                Refuse("a format ends inside a conversion");
            TArg wanted = TArg::Int;
            switch (text[i]) {
            case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'c':
                if (modifier == 3)
                    Refuse("L goes with floating conversions only");
                wanted = modifier == 0 ? TArg::Int : modifier == 1 ? TArg::Long : TArg::LongLong;
                break;
            case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
                wanted = modifier == 3 ? TArg::LongDouble : TArg::Double;
                break;
            case 's':
                if (modifier != 0)
                    Refuse("wide texts are not traced");
                wanted = TArg::String;
                break;
            case 'p':
                wanted = TArg::Pointer;
                break;
            default:
                Refuse("a conversion the trace does not take (* widths and %n included)");
            }
            if (next >= count)
                Refuse("the format names more values than are given");
            TArg given = args[next++];
            bool fits = given == wanted || (wanted == TArg::Pointer && given == TArg::String);
            if (!fits)
                Refuse("a value does not match its conversion");
        }
        if (next != count)
            Refuse("more values are given than the format names");
    }
};
