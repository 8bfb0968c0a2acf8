// Each pixel of the output takes the outline of the view pixel that it lies in.
void MAIN()
{
    FRAGCOLOR = texture(INPUT, INPUT_UV);
}
