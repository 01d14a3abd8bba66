"""Reading the members of an extension header: the free functions at namespace scope whose first
parameter is the receiver, with the documentation and section comments in front of them.

The scanner knows just enough C++ for the project's own extension headers: it skips preprocessor lines,
comments, string literals and the bodies of functions and namespaces, and treats braces inside
parentheses (default arguments such as `= {0, 0, 0, 0}`) as part of the declaration.
"""
import re
from dataclasses import dataclass, field


@dataclass
class Member:
    docs: list  # the "///" lines in front of the member, as written
    template: str  # "class T" for `template <class T>`, else ""
    ret: str  # return type without inline/static
    name: str
    params: list  # every parameter after the receiver, as written (with its default)

    @property
    def template_args(self):
        """The template parameter names, for an explicit call: ["T"]."""
        return [p.split()[-1] for p in split_top(self.template)] if self.template else []

    @property
    def arg_names(self):
        return [param_name(p) for p in self.params]


@dataclass
class Section:
    line: str  # a "// ---- N. Title ---" line


def split_top(text, sep=","):
    """text split at sep outside (), <>, {} and []."""
    parts, depth, cur = [], 0, []
    for ch in text:
        if ch in "(<{[":
            depth += 1
        elif ch in ")>}]":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append("".join(cur).strip())
            cur = []
        else:
            cur.append(ch)
    if "".join(cur).strip():
        parts.append("".join(cur).strip())
    return parts


def param_name(param):
    """The name of a parameter declaration ("float t = 0" gives "t")."""
    decl = split_top(param, "=")[0]
    return re.findall(r"\w+", decl)[-1]


_HEADER = re.compile(
    r"^(?:template\s*<(?P<tpl>[^>]*)>\s*)?(?P<ret>.*?)\b(?P<name>\w+)\s*\((?P<params>.*)\)\s*$", re.S
)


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
    expression such as r"eng::SceneObject&"); the receiver's name must be `a`."""
    recv = re.compile(r"^(?:const\s+)?" + receiver + r"\s*a$")
    items, docs = [], []
    buf, depth, paren, header = [], 0, 0, None

    def finish(head):
        nonlocal docs
        m = _HEADER.match(" ".join(head.split()))
        if m and "operator" not in m.group("name"):
            params = split_top(m.group("params"))
            if params and recv.match(params[0]):
                ret = re.sub(r"\b(inline|static|constexpr)\s+", "", m.group("ret")).strip()
                items.append(Member(docs, (m.group("tpl") or "").strip(), ret, m.group("name"), params[1:]))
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
