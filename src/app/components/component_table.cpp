namespace Drov {}
