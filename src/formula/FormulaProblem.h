#pragma once
// What can be wrong with a typed function y = f(x), and where. The window
// turns a problem into a sentence; positions count characters of the text as
// the student typed it, from 0, and a position equal to the text's length
// means "at the end".

namespace molan::formula {

// Longest text read, and deepest nesting of brackets, bars and function
// arguments: beyond these a text is refused before anything is evaluated.
inline constexpr int kMaxFormulaLength = 500;
inline constexpr int kMaxFormulaDepth = 50;

enum class FormulaError {
    Empty,              // nothing to the right of y =
    TooLong,            // more than kMaxFormulaLength characters
    TooDeep,            // more than kMaxFormulaDepth nested groups
    UnknownCharacter,   // a character that has no meaning in a formula
    UnknownName,        // letters that are no function, constant or x
    MalformedNumber,    // a second decimal point, or a point without digits
    NumberTooLarge,     // digits beyond the double range
    UnclosedBracket,    // an opening bracket without its closing one
    UnmatchedBracket,   // a closing bracket without its opening one, or of another kind
    UnclosedBar,        // an opening | without its closing one
    MissingOperand,     // a number or x is missing here (also at the end)
    MisplacedSymbol,    // an operator or sign where none can stand
    Unreadable,         // any other syntax fault
    NoFiniteValue,      // the function has no finite value anywhere in the domain
    EmptyDomain,        // x_min is not below x_max
    // Rows of the explorer:
    WrongVariable,      // a variable this kind of row does not take (t in an equation in x and y)
    MissingRelation,    // y (or another variable) without = or an inequality sign
    ParametricForm,     // a row with a comma that is not "x = …, y = …"
};

struct FormulaProblem {
    FormulaError error = FormulaError::Unreadable;
    int position = 0;  // first character concerned
    int length = 1;    // characters concerned (an unknown name's letters)
    bool operator==(const FormulaProblem&) const = default;
};

}  // namespace molan::formula
