// Keeps the toolkit library non-empty while its folders fill up.
namespace toolkit_detail { int placeholder = 0; }
