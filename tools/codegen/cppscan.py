"""Reading the members of an extension header: the free functions at namespace scope whose first
parameter is the receiver, with the documentation and section comments in front of them.

The scanner knows just enough C++ for the project's own extension headers: it skips preprocessor lines,
comments, string literals and the bodies of functions and namespaces, and treats braces inside
parentheses (default arguments such as `= {0, 0, 0, 0}`) as part of the declaration. A member's head
may carry a template header, attributes (`[[nodiscard]]`), `noexcept` and a trailing return type;
parameters may be function pointers and defaults may be texts holding commas. A declaration whose first
parameter is the receiver but which it cannot read whole (an unnamed parameter, a pack, a requires
clause, `= delete` ...) raises ScanError naming it: a member is never dropped silently.
"""
import re
from dataclasses import dataclass, field


class ScanError(ValueError):
    """A member the reader cannot forward; the message names it."""


@dataclass
class Member:
    docs: list  # the "///" lines in front of the member, as written
    template: str  # "class T" for `template <class T>`, else ""
    ret: str  # return type without inline/static/constexpr ("auto" with a trailing return type)
    name: str
    params: list  # every parameter after the receiver, as written (with its default)
    attrs: list = field(default_factory=list)  # ["[[nodiscard]]"], written in front of the member
    noexcept_clause: str = ""  # "noexcept" or "noexcept(...)" as written, else ""
    trailing: str = ""  # the trailing return type ("-> T" gives "T"), else ""

    @property
    def template_args(self):
        """The template parameter names, for an explicit call: ["T"]."""
        return [declared_name(p) for p in split_top(self.template)] if self.template else []

    @property
    def arg_names(self):
        return [declared_name(p) for p in self.params]

    @property
    def returns_void(self):
        return (self.trailing if self.ret == "auto" and self.trailing else self.ret) == "void"


@dataclass
class Section:
    line: str  # a "// ---- N. Title ---" line


_OPEN, _CLOSE = "(<{[", ")>}]"


def _literal_end(text, i):
    """The index just past the string or character literal starting at text[i]."""
    quote, j = text[i], i + 1
    while j < len(text) and text[j] != quote:
        j += 2 if text[j] == "\\" else 1
    return j + 1


def split_top(text, sep=","):
    """text split at sep outside (), <>, {}, [] and literals; ValueError when the brackets do not
    balance (a `<` that is a comparison, for instance)."""
    parts, depth, cur, i = [], 0, [], 0
    while i < len(text):
        ch = text[i]
        if ch in "\"'":
            end = _literal_end(text, i)
            cur.append(text[i:end])
            i = end
            continue
        if text.startswith("->", i):
            cur.append("->")
            i += 2
            continue
        if ch in _OPEN:
            depth += 1
        elif ch in _CLOSE:
            depth -= 1
            if depth < 0:
                raise ValueError(f"unbalanced {ch!r} in {text!r}")
        if ch == sep and depth == 0:
            parts.append("".join(cur).strip())
            cur = []
        else:
            cur.append(ch)
        i += 1
    if depth != 0:
        raise ValueError(f"unbalanced brackets in {text!r}")
    if "".join(cur).strip():
        parts.append("".join(cur).strip())
    return parts


# Words that end a type rather than name a parameter ("unsigned int", "const T").
_TYPE_WORDS = {"int", "char", "bool", "float", "double", "long", "short", "unsigned", "signed", "void",
               "auto", "const", "volatile", "class", "typename", "struct"}


def declared_name(decl):
    """The name a parameter or template parameter declares ("float t = 0" gives "t", "void (*fn)(int)"
    gives "fn"); ValueError for a pack or a declaration without a name."""
    decl = split_top(decl, "=")[0].strip()
    if "..." in decl:
        raise ValueError(f"the parameter pack {decl!r} cannot be forwarded")
    # A declarator in parentheses: a function pointer or reference, a reference to an array.
    m = re.match(r"^[^()]*(?:\([^()]*\)[^()]*)*?\(\s*(?:[\w:]+::)?[*&]+\s*(?:const\s+)?(\w+)\s*\)", decl)
    if m:
        return m.group(1)
    decl = re.sub(r"(\s*\[[^\]]*\])+$", "", decl)  # array bounds after the name
    m = re.search(r"(?:^|[\s*&>])(\w+)$", decl)
    if not m or m.start(1) == 0 or m.group(1) in _TYPE_WORDS:
        raise ValueError(f"the parameter {decl!r} has no name")
    return m.group(1)



def _close_of(text, i):
    """The index of the bracket closing the one at text[i], over literals and nested brackets."""
    opener = text[i]
    closer = _CLOSE[_OPEN.index(opener)]
    depth, j = 0, i
    while j < len(text):
        ch = text[j]
        if ch in "\"'":
            j = _literal_end(text, j)
            continue
        if text.startswith("->", j):
            j += 2
            continue
        if ch == opener:
            depth += 1
        elif ch == closer:
            depth -= 1
            if depth == 0:
                return j
        j += 1
    raise ValueError(f"no {closer!r} closes {text[i:i + 40]!r}")


# Names that take parentheses in a declaration without being its declarator.
_NOT_DECLARATORS = {"decltype", "alignas", "__attribute__", "noexcept", "sizeof", "requires"}


def _function_parts(text):
    """(template, attrs, ret, name, params text, after) of a function declaration head, or None when
    text declares no function. ValueError when it looks like one but does not read."""
    template, rest = "", text
    if rest.startswith("template"):
        lt = rest.index("<")
        gt = _close_of(rest, lt)
        template, rest = rest[lt + 1 : gt].strip(), rest[gt + 1 :].strip()
    attrs = []
    while rest.startswith("[["):
        end = rest.index("]]") + 2
        attrs.append(rest[:end])
        rest = rest[end:].strip()
    i = 0
    while i < len(rest):
        ch = rest[i]
        if ch in "\"'":
            i = _literal_end(rest, i)
            continue
        if ch in "<[{":
            i = _close_of(rest, i) + 1
            continue
        if ch == "(":
            word = re.search(r"(\w+)\s*$", rest[:i])
            if word and word.group(1) in _NOT_DECLARATORS:
                i = _close_of(rest, i) + 1
                continue
            if not word:
                raise ValueError("no name in front of its parameters")
            close = _close_of(rest, i)
            return (template, attrs, rest[: word.start(1)].strip(), word.group(1), rest[i + 1 : close],
                    rest[close + 1 :].strip())
        i += 1
    return None


def _read_after(after):
    """(noexcept_clause, trailing) from what follows the parameter list; ValueError for anything else."""
    noexcept_clause, trailing = "", ""
    m = re.match(r"^noexcept\b\s*", after)
    if m:
        after = after[m.end() :]
        if after.startswith("("):
            close = _close_of(after, 0)
            noexcept_clause, after = "noexcept" + after[: close + 1], after[close + 1 :].strip()
        else:
            noexcept_clause = "noexcept"
    if after.startswith("->"):
        trailing, after = after[2:].strip(), ""
        if re.search(r"\brequires\b", trailing):
            raise ValueError("a requires clause is not read")
    if after:
        raise ValueError(f"{after!r} after the parameters is not read")
    return noexcept_clause, trailing


def read_member(head, receiver, docs=()):
    """The Member that head (a declaration without its body or `;`) declares for the receiver (a
    regular expression such as r"eng::SceneObject&", the receiver named `a`), or None when it declares
    something else. ScanError when it takes the receiver first but cannot be read whole."""
    text = " ".join(head.split())
    if not text or re.search(r"\boperator\b", text.split("(")[0]):
        return None  # operators are not members of the family
    takes_receiver = re.search(r"\(\s*(?:const\s+)?" + receiver + r"\s*a\s*[,)]", text) is not None
    recv = re.compile(r"^(?:const\s+)?" + receiver + r"\s*a$")
    name = None
    try:
        parts = _function_parts(text)
        if parts is None:
            if takes_receiver:
                raise ValueError("no parameter list found")
            return None
        template, attrs, ret, name, params_text, after = parts
        params = split_top(params_text)
        if not params or not recv.match(params[0]):
            return None
        if re.search(r"\brequires\b", text):
            raise ValueError("a requires clause is not read")
        noexcept_clause, trailing = _read_after(after)
        ret = re.sub(r"\b(inline|static|constexpr)\s+", "", ret).strip()
        if not ret:
            raise ValueError("no return type")
        member = Member(list(docs), template, ret, name, params[1:], attrs, noexcept_clause, trailing)
        _ = member.arg_names, member.template_args  # every parameter must have a name to pass on
        return member
    except ValueError as e:
        if not takes_receiver:
            return None
        raise ScanError(f"cannot read the member {name or text[:60]!r}: {e} (in: {text})") from None


def _strip_line_comment(line):
    """line without a // comment, outside string literals."""
    out, quote, i = [], None, 0
    while i < len(line):
        ch = line[i]
        if quote:
            out.append(ch)
            if ch == "\\" and i + 1 < len(line):
                out.append(line[i + 1])
                i += 1
            elif ch == quote:
                quote = None
        elif ch in "\"'":
            quote = ch
            out.append(ch)
        elif line.startswith("//", i):
            break
        else:
            out.append(ch)
        i += 1
    return "".join(out)


def scan(text, receiver):
    """Members and section comments of text, in order, for the receiver parameter type (a regular
    expression such as r"eng::SceneObject&"); the receiver's name must be `a`. ScanError for a member
    it cannot read."""
    items, docs = [], []
    buf, depth, paren, header = [], 0, 0, None

    def finish(head):
        nonlocal docs
        member = read_member(head, receiver, docs)
        if member:
            items.append(member)
        docs = []

    for raw in text.split("\n"):
        line = raw.strip()
        if depth == 0 and not "".join(buf).strip():
            if line.startswith("///"):
                docs.append(line)
                continue
            if line.startswith("// ----"):
                items.append(Section(line))
                docs = []
                continue
            if line.startswith("#") or line.startswith("//") or not line:
                if not line.startswith("//"):
                    docs = [] if line.startswith("#") else docs
                continue
        code = _strip_line_comment(line)
        i = 0
        while i < len(code):
            ch = code[i]
            if ch in "\"'":  # skip a literal
                j = i + 1
                while j < len(code) and code[j] != ch:
                    j += 2 if code[j] == "\\" else 1
                if depth == 0:
                    buf.append(code[i : j + 1])
                i = j + 1
                continue
            if depth == 0:
                if ch == "(":
                    paren += 1
                elif ch == ")":
                    paren -= 1
                if ch == "{" and paren == 0:
                    header = "".join(buf)
                    depth = 1
                elif ch == ";" and paren == 0:
                    finish("".join(buf))
                    buf = []
                else:
                    buf.append(ch)
            else:
                if ch == "{":
                    depth += 1
                elif ch == "}":
                    depth -= 1
                    if depth == 0:
                        finish(header)
                        buf, header = [], None
            i += 1
        if depth == 0 and buf:
            buf.append(" ")
    return items
